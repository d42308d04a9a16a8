// Knows where in which texture each picture lies. It holds no pixels.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Resources.h"
#include "engine/Geometry.h"

namespace glintfall {

struct Sprite {
    /// A name that starts so is the path of a PNG file outside the resources, such as a profile picture.
    static constexpr std::string_view FilePrefix = "file:";
    /// The sprite without a texture: a plain rectangle in the tint colour.
    static constexpr std::string_view Solid = "solid";

    struct Pixels {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    std::string name;
    /// A resource path without ".png"; the name itself for a file; empty for the solid sprite.
    std::string texture;
    /// From the texture's upper left. All zero for a file: the whole texture, whatever its size.
    Pixels pixels;
    /// In canvas units, like the borders that do not stretch.
    Vec2 size;
    Insets slice;
};

class SpriteCatalog {
public:
    /// Reads the index of every sheet below "art".
    explicit SpriteCatalog(const Resources& resources);

    /// Null for an unknown name. The sprite stays valid as long as the catalog.
    const Sprite* Find(std::string_view name);

private:
    const Sprite& Add(Sprite sprite);

    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace glintfall
