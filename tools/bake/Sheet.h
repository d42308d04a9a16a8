// Bakes the pictures of one art folder into textures and an index:
//
//     art/<sheet>.png         the atlas; further pages are <sheet>-2.png and so on
//     art/<sheet>/<name>.png  a large picture, or one marked data-alone
//     art/<sheet>.json        {"<sheet>/<name>": {"texture": "art/<sheet>", "pixels": [x, y, w, h],
//                                                 "size": [w, h], "slice": [l, t, r, b]}}
//
// Size and the optional slice are in canvas units.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glintfall {

struct Sheet {
    /// Holds <name>.svg, and gives the sheet its name.
    std::filesystem::path sources;
    /// Holds <name>.png.
    std::filesystem::path rasters;
    std::vector<std::string> names;
    /// A texture is loaded whole for any picture on it, in the middle of a frame. So pages are small, and a
    /// picture of more pixels than `mostPackedPixels` is loaded by itself.
    int maxPageSide = 512;
    int mostPackedPixels = 128 * 128;
};

/// Replaces what an earlier run left in `resourceFolder`. Throws on any fault.
void Bake(const Sheet& sheet, const std::filesystem::path& resourceFolder);

}  // namespace glintfall
