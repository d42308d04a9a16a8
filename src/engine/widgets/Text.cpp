/*
 * Shows text through two cached steps: a layout fitted to the box, and the lettering made from it
 * for the painter. A change of text or style drops the layout, and `CurrentLayout` makes a new one
 * when next needed, dropping the lettering with it.
 */
#include "engine/widgets/Text.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Painter.h"
#include "engine/Scene.h"

namespace glintfall {

void Text::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        _textLayout.reset();
    }
}

void Text::SetTerm(std::string_view term) {
    SetText(GetScene().Terms().Get(term));
    if (_text.empty()) {
        Log::Error("{}: no term \"{}\"", Place(), term);
    }
}

TextStyle& Text::EditStyle() {
    // The layout is dropped before the caller makes the change, so ask for the style anew for each
    // edit; a reference kept past the next layout would change it unnoticed.
    _textLayout.reset();
    return _style;
}

Rect Text::TextRect() {
    const Vec2 size = CurrentLayout().size;
    const Rect box = LocalRect();
    // Alignment shares out the free space: text 60 wide in a box of 100 with alignment 0.5 starts
    // 20 from the left.
    const Vec2 min = box.min + (box.Size() - size) * _style.alignment;
    return {min, min + size};
}

void Text::Draw(Painter& painter) {
    if (_text.empty()) {
        return;
    }
    // Must come before the test of `_lettering`, which a new layout resets.
    const TextLayout& layout = CurrentLayout();
    if (!_lettering) {
        _lettering = MakeLettering(layout);
    }
    painter.Draw(_lettering, TextRect().Center());
}

void Text::FitContent() {
    if (_fitsWidth || _fitsHeight) {
        const Vec2 needed = CurrentLayout().size;
        SetSize({_fitsWidth ? needed.x : Size().x, _fitsHeight ? needed.y : Size().y});
    }
}

const TextLayout& Text::CurrentLayout() {
    constexpr float Unlimited = 100'000;
    // A fitted axis ignores the node's own size, so the size set by `FitContent` does not make the
    // layout stale.
    const Vec2 box = {_fitsWidth ? Unlimited : Size().x, _fitsHeight ? Unlimited : Size().y};
    if (!_textLayout || box != _laidOutFor) {
        _textLayout = TextLayout::Fit(DecodeUtf8(_text), _style, box, GetScene().Fonts());
        _laidOutFor = box;
        _lettering.reset();
    }
    return *_textLayout;
}

std::shared_ptr<const Lettering> Text::MakeLettering(const TextLayout& layout) const {
    // Accents and descenders reach beyond a line's box; in font sizes.
    constexpr Vec2 Overhang = {0.15f, 0.35f};
    const float fontSize = layout.fontSize;
    // The outline shrinks with the text: a width of 4 at size 40 becomes 2 at size 20.
    const float outlineWidth = _style.outlineWidth * fontSize / _style.fontSize;
    Lettering lettering{.size = layout.size + (Overhang * fontSize + Vec2::Both(outlineWidth + 1)) * 2,
                        .fontSize = fontSize,
                        .color = _style.color,
                        .outlineColor = _style.outlineColor,
                        .outlineWidth = outlineWidth};
    // Heights are measured from the centre of the block, upwards: a block 100 high at font size 40
    // has its first line at 30.
    float y = (layout.size.y - fontSize) / 2;
    for (const std::u32string& line : layout.lines) {
        const float spare = layout.size.x - GetScene().Fonts().Width(line) * fontSize;
        // The offset is also from the centre: with 40 to spare, alignment 0 gives -20 and
        // alignment 1 gives 20.
        lettering.lines.push_back({line, {spare * (_style.alignment.x - 0.5f), y}});
        y -= fontSize * _style.lineSpacing;
    }
    return std::make_shared<const Lettering>(std::move(lettering));
}

}  // namespace glintfall
