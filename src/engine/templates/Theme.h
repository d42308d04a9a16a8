// What templates refer to by name: the colours and text styles of Theme.json, and the sprites.
#pragma once

#include "base/Resources.h"
#include "engine/SpriteCatalog.h"

namespace glintfall {

/// Each look-up takes the place in the template that asks, and throws `JsonError` naming it.
class Theme {
public:
    static constexpr std::string_view Path = "Theme";

    Theme(const Resources& resources, SpriteCatalog& sprites);

    /// A name from "colors", or a hex colour.
    Color ColorAt(const Json& reference) const;
    /// The text properties under a name from "textStyles".
    Json TextStyleAt(const Json& reference) const;
    /// Null for the empty name.
    const Sprite* SpriteAt(const Json& reference) const;

private:
    Json _theme;
    SpriteCatalog& _sprites;
};

}  // namespace glintfall
