/*
 * A focusable line of text that cleans and limits its value, and draws a blinking caret after it.
 * Edits go through `SetValue`, which raises `ValueChanged` only if the cleaned value differs.
 */
#include "engine/widgets/TextEntry.h"

#include "base/Text.h"
#include "engine/Painter.h"
#include "engine/Scene.h"

namespace glintfall {

TextEntry::TextEntry(Scene& scene) : Text(scene) {
    SetCatchesPointer(true);
    EditStyle().wraps = false;
    EditStyle().cuts = true;
    scene.AddEntry(*this);
}

void TextEntry::SetValue(std::string_view utf8) {
    constexpr char32_t Delete = 0x7F;
    std::u32string characters = DecodeUtf8(utf8);
    // Control characters other than tab go first, so they do not count towards the limit.
    std::erase_if(characters, [](char32_t c) { return (c < U' ' && c != U'\t') || c == Delete; });
    // The limit counts code points, not bytes, so a cut cannot split a UTF-8 sequence.
    const std::string value = EncodeUtf8(characters.substr(0, _characterLimit));
    if (value != Value()) {
        SetText(value);
        ValueChanged.Raise(value);
    }
}

void TextEntry::EraseLast() {
    const std::u32string characters = DecodeUtf8(Value());
    // On empty text the length wraps to the largest value, `substr` still gives an empty string,
    // and no event is raised.
    SetValue(EncodeUtf8(characters.substr(0, characters.size() - 1)));
}

void TextEntry::Draw(Painter& painter) {
    constexpr float CaretWidth = 3;
    constexpr double BlinkSeconds = 1;

    Text::Draw(painter);
    // Shown in the first half of each second of the scene's clock.
    if (std::fmod(GetScene().GetClock().Time(), BlinkSeconds) < BlinkSeconds / 2 &&
        GetScene().FocusedEntry() == this) {
        const Rect text = TextRect();
        const Rect caret =
            Rect::Around({text.max.x + CaretWidth, text.Center().y}, {CaretWidth, text.Size().y});
        painter.Draw(*GetScene().Sprites().Find(Sprite::Solid), caret, Style().color);
    }
}

}  // namespace glintfall
