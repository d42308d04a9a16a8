/*
 * Resolves the names used in templates against the theme, read once on construction, and the
 * sprite catalog. A theme that cannot be read is logged and does not stop construction.
 */
#include "engine/templates/Theme.h"

#include "base/Log.h"
#include "engine/templates/JsonValues.h"

namespace glintfall {

Theme::Theme(const Resources& resources, SpriteCatalog& sprites) : _sprites(sprites) {
    try {
        _theme = resources.LoadJson(Path);
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
    }
}

Color Theme::ColorAt(const Json& reference) const {
    // The theme's names go first; a reference that is not among them is itself read as a hex
    // colour.
    const Json named = _theme["colors"][reference.AsString()];
    return ReadHexColor(named.IsNull() ? reference : named);
}

Json Theme::TextStyleAt(const Json& reference) const {
    const Json style = _theme["textStyles"][reference.AsString()];
    // A style that refers to another is refused, so styles cannot form chains or loops.
    if (style.IsNull() || style.Has("style")) {
        reference.Fail("no plain text style \"" + reference.AsString() + "\" in the theme");
    }
    return style;
}

const Sprite* Theme::SpriteAt(const Json& reference) const {
    const Sprite* const sprite = _sprites.Find(reference.AsString());
    if (!sprite && !reference.AsString().empty()) {
        reference.Fail("no sprite \"" + reference.AsString() + "\"");
    }
    return sprite;
}

}  // namespace glintfall
