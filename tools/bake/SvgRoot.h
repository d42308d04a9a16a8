// What the root element of a picture's source says about the sprite.
#pragma once

#include <filesystem>
#include <vector>

namespace glintfall {

struct SvgRoot {
    /// Throws, naming the file, when an attribute is missing or makes no sense.
    static SvgRoot Read(const std::filesystem::path& file);

    /// In canvas units.
    int width = 0;
    int height = 0;
    /// `data-slice`: the left, top, right and bottom borders of a nine-slice, or empty.
    std::vector<float> slice;
    /// `data-alone`: a texture of its own.
    bool alone = false;
};

}  // namespace glintfall
