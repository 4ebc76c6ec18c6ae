#pragma once

#include "engine/scene/component.h"

namespace muster {

class Button;
class Image;
class Widget;

/// The start-up scene. It has the player accept the terms once, then loads the main scene behind a progress bar.
class LoadingScene : public Component {
public:
    Widget* termsPanel = nullptr;
    Button* terms_Btn = nullptr;
    Button* privacy_Btn = nullptr;
    Button* ok_Btn = nullptr;
    /// The bar in its frame, which shows only while the scene loads.
    Widget* loadingPanel = nullptr;
    Image* loadingBar = nullptr;

    void Awake() override;
    void Start() override;

private:
    void SetTermsPanel(bool state);
    void AcceptTerms();
    void Loading();
    Routine Loading_CR();
};

void LayOut(LoadingScene& scene);

}  // namespace muster
