/*
 * Holds a picture as rows of 8-bit RGBA pixels without padding, the layout in which libpng's
 * simplified interface reads and writes them here. Around that it offers the steps that prepare a
 * picture for a texture page: framing it, spreading colour into its transparent pixels and copying
 * it into a larger one.
 */
#include "bake/Raster.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <png.h>

namespace glintfall {

namespace {

// The libpng calls return 0 on failure and leave the reason in the image's message.
void Check(int succeeded, const png_image& image, const std::filesystem::path& file) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
    }
}

}  // namespace

// Widening before the multiplication keeps the product from being computed in `int`.
Raster::Raster(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

Raster Raster::Load(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Check(png_image_begin_read_from_file(&image, file.c_str()), image, file);
    // The first call fills in the size and the file's own format. Setting RGBA before the second
    // has libpng convert whatever the file holds, so the buffer of four bytes a pixel fits.
    image.format = PNG_FORMAT_RGBA;
    Raster raster(static_cast<int>(image.width), static_cast<int>(image.height));
    Check(png_image_finish_read(&image, nullptr, raster._pixels.data(), 0, nullptr), image, file);
    return raster;
}

void Raster::Save(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    Check(png_image_write_to_file(&image, file.c_str(), 0, _pixels.data(), 0, nullptr), image, file);
}

bool Raster::IsOpaque() const {
    return std::all_of(_pixels.begin(), _pixels.end(), [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

Raster Raster::WithMargin(int margin, bool repeatEdges) const {
    Raster result(_width + 2 * margin, _height + 2 * margin);
    if (!repeatEdges) {
        result.Paste(*this, margin, margin);
        return result;
    }
    for (int y = 0; y < result._height; ++y) {
        for (int x = 0; x < result._width; ++x) {
            // With a margin of 2 and a width of 10, column 0 clamps from -2 to 0 and column 13
            // from 11 to 9. Corners repeat the corner pixel.
            result.At(x, y) =
                At(std::clamp(x - margin, 0, _width - 1), std::clamp(y - margin, 0, _height - 1));
        }
    }
    return result;
}

void Raster::BleedColor() {
    constexpr int Rings = 2;
    // Kept apart from alpha, because a pixel coloured in the first ring stays at alpha 0 yet must
    // feed the second.
    std::vector<uint8_t> colored(_pixels.size());
    std::transform(_pixels.begin(), _pixels.end(), colored.begin(), [](Pixel pixel) { return pixel.a > 0; });
    for (int ring = 0; ring < Rings; ++ring) {
        BleedOneRing(colored);
    }
}

void Raster::BleedOneRing(std::vector<uint8_t>& colored) {
    // Neighbours are judged by this copy. With the live mask, a pixel coloured a moment ago would
    // count as a source, and colour would run right and down in a single pass.
    const std::vector<uint8_t> before = colored;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (before[y * _width + x]) {
                continue;
            }
            int r = 0, g = 0, b = 0, count = 0;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, _height - 1); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, _width - 1); ++nearX) {
                    if (before[nearY * _width + nearX]) {
                        const Pixel& near = At(nearX, nearY);
                        r += near.r;
                        g += near.g;
                        b += near.b;
                        ++count;
                    }
                }
            }
            if (count > 0) {
                // The plain average of the coloured neighbours, rounded down: reds of 200 and 101
                // give 150. Alpha 0 keeps the pixel invisible.
                At(x, y) = {uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), 0};
                colored[y * _width + x] = true;
            }
        }
    }
}

// Overwrites, alpha included, without blending. The other picture must lie wholly inside this one.
void Raster::Paste(const Raster& other, int left, int top) {
    for (int y = 0; y < other._height; ++y) {
        std::copy_n(&other.At(0, y), other._width, &At(left, top + y));
    }
}

}  // namespace glintfall
