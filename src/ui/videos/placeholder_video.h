#pragma once

#include "engine/services/video_ads.h"
#include "ui/kit/panel_holder.h"
#include "ui/panel_family.h"

namespace muster {

class ProgressBar;

/// Stands in for an advertising service: a parade of `video_seconds` that can be skipped. With the setting
/// `video_fails` no video is ever ready.
class PlaceholderVideo final : public PanelFamily, public VideoAds {
public:
    explicit PlaceholderVideo(Ui_Manager& ui);

    void Init() override;
    void Show(const std::string& placement, std::function<void(ShowResult)> onResult) override;

private:
    Routine Play();
    void End(ShowResult result);

    PanelHolder video;
    Widget* parade = nullptr;
    ProgressBar* progress = nullptr;
    Button* skip_Btn = nullptr;
    std::function<void(ShowResult)> report;
    RoutineHandle playing;
};

}  // namespace muster
