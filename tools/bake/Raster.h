// A picture in memory, and what the packer does to one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace glintfall {

class Raster {
public:
    /// Alpha is not multiplied in.
    struct Pixel {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;

        bool operator==(const Pixel&) const = default;
    };

    /// All transparent.
    Raster(int width, int height);
    /// These throw when the file cannot be read or written as a PNG.
    static Raster Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }
    bool IsOpaque() const;

    /// A copy with a margin on every side that repeats the edge pixels, or else is transparent.
    Raster WithMargin(int margin, bool repeatEdges) const;
    /// Gives the transparent pixels near visible ones their colour, so that filtering shows no dark fringe.
    void BleedColor();
    void Paste(const Raster& other, int left, int top);

private:
    void BleedOneRing(std::vector<uint8_t>& colored);

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace glintfall
