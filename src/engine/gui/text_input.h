#pragma once

#include "engine/core/signal.h"
#include "engine/gui/image.h"

namespace muster {

class Label;

/// A field for one line of text. It takes what is typed from when it is pressed until it is hidden.
class TextInput : public Image {
public:
    using Image::Image;

    Label* label = nullptr;
    /// Shown while the field is empty.
    Label* placeholder = nullptr;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    /// The return key.
    Signal<> onSubmit;

    const std::string& Text() const;
    /// Drops control characters and whatever exceeds the limit.
    void SetText(std::string_view text);
    void Focus();

    bool TakesPresses() const override { return true; }
    void OnClick() override { Focus(); }

    /// Applies this frame's typing.
    void ReadKeyboard();

private:
    void Build() override;
    void PlaceCaret();

    Image* caret = nullptr;
};

}  // namespace muster
