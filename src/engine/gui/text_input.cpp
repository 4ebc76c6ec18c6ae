/*
 * Edits one line of text that is kept in the label alone. Typing is decoded into whole characters,
 * changed and written back through SetText, which filters and limits it. Whether the field has the
 * focus is read from Gui each frame to show the caret and the placeholder.
 */
#include "engine/gui/text_input.h"

#include "engine/gui/builder.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace muster {

void TextInput::Build() {
    constexpr float kFontSize = 52;
    const Color ink = Color::Hex(0xFFE5C5);
    raycastTarget = true;
    AddNodes(*this, {
                        muster::Text("", kFontSize).Inset(30, 8, 30, 8).Ink(ink.WithAlpha(0.45f)).PART(placeholder),
                        muster::Text("", kFontSize).Inset(30, 8, 30, 8).Ink(ink).Verbatim().PART(label),
                        Solid(ink).Size(4, kFontSize).Bind(caret),
                    });
    EveryFrame([this] { PlaceCaret(); });
}

const std::string& TextInput::Text() const {
    return label->text;
}

void TextInput::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t code) { return code < U' ' || code == 0x7F; });
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
    label->text = EncodeUtf8(characters);
    PlaceCaret();
}

void TextInput::Focus() {
    Gui::Current().focus = this;
}

void TextInput::ReadKeyboard() {
    std::u32string characters = DecodeUtf8(Text() + Input::TypedText());
    // Typed text is appended first, so a Backspace in the same frame removes its last character.
    for (const Key key : Input::KeysDown()) {
        if (key == Key::Backspace && !characters.empty()) characters.pop_back();
    }
    SetText(EncodeUtf8(characters));
    // Comes after SetText, so that handlers read the text with this frame's typing.
    if (Input::GetKeyDown(Key::Return)) onSubmit();
}

void TextInput::PlaceCaret() {
    const bool focused = Gui::Current().focus == this;
    placeholder->SetActive(Text().empty() && !focused);
    caret->SetActive(focused && std::fmod(Time::Now(), 1.0f) < 0.6f);
    // Half the extent is the right edge of centred text: with 200 units of text and a caret 4
    // wide, x is 104.
    if (focused) caret->SetAnchoredPosition({label->Layout().extent.x / 2 + caret->Width(), 0});
}

}  // namespace muster
