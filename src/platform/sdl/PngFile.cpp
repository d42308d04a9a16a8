/*
 * Decodes a PNG row by row through libpng and keeps the columns asked for. One PngReader serves
 * one file: Read sets the place to jump back to, ReadHeader has libpng convert to four bytes a
 * pixel, and ReadRows fills the surface. A fault in the file gives an empty handle, while a
 * surface that cannot be made throws.
 */
#include "platform/sdl/PngFile.h"

#include <bit>
#include <cstdio>
#include <vector>

#include <png.h>

#include "platform/sdl/Pixels.h"

namespace glintfall {

namespace {

static_assert(std::endian::native == std::endian::little, "ARGB8888 is read as the bytes B, G, R, A");

/// libpng reports a fault by jumping back into `Read`, so all that needs destroying is a member.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file) : _file(std::fopen(file.c_str(), "rbe")) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&_png, &_info, nullptr); }

    SurfaceHandle Read(Columns columns) {
        // Without a read struct there is no info struct either, so this covers both.
        if (!_file || !_info) {
            SDL_SetError("Cannot open the file");
            return nullptr;
        }
        // Has to stay in Read, whose call is still running when ReadHeader or ReadRows fails. A
        // surface filled halfway is freed with the reader.
        if (setjmp(png_jmpbuf(_png)) != 0) {
            return nullptr;
        }
        ReadHeader();
        ReadRows(columns);
        return std::move(_surface);
    }

private:
    static void Fail(png_structp png, const char* reason) {
        SDL_SetError("%s", reason);
        png_longjmp(png, 1);
    }

    void ReadHeader() {
        constexpr int LongestSide = 8192;
        png_init_io(_png, _file.get());
        // Checked as the header is read, so the limits have to come first. The conversions below
        // need the header and must precede png_read_update_info.
        png_set_user_limits(_png, LongestSide, LongestSide);
        png_read_info(_png, _info);
        png_set_expand(_png);
        png_set_scale_16(_png);
        png_set_gray_to_rgb(_png);
        // Adds alpha just where there is none; png_set_expand has already turned transparency
        // given by palette or key colour into alpha.
        png_set_add_alpha(_png, SDL_ALPHA_OPAQUE, PNG_FILLER_AFTER);
        png_set_bgr(_png);
        _passes = png_set_interlace_handling(_png);
        png_read_update_info(_png, _info);
    }

    void ReadRows(Columns columns) {
        const int width = static_cast<int>(png_get_image_width(_png, _info));
        // In a picture 3000 wide, 200 columns from 2900 on are cut to 100.
        const int count = std::min(columns.count, width - columns.first);
        if (count <= 0) {
            png_error(_png, "The picture is too narrow");
        }
        _surface = MakeSurface(count, static_cast<int>(png_get_image_height(_png, _info)));
        _row.resize(width);
        for (int pass = 0; pass < _passes; ++pass) {
            for (int y = 0; y < _surface->h; ++y) {
                if (pass > 0) {
                    // A later pass of an interlaced picture writes just its own pixels, so the row
                    // must first hold what earlier passes left.
                    std::copy_n(RowOf(*_surface, y), count, &_row[columns.first]);
                }
                png_read_row(_png, reinterpret_cast<png_bytep>(_row.data()), nullptr);
                std::copy_n(&_row[columns.first], count, RowOf(*_surface, y));
            }
        }
    }

    SdlHandle<std::FILE, std::fclose> _file;
    png_structp _png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, [](png_structp, const char*) {});
    png_infop _info = png_create_info_struct(_png);
    int _passes = 1;
    SurfaceHandle _surface;
    std::vector<Uint32> _row;
};

}  // namespace

SurfaceHandle LoadSurface(const std::filesystem::path& file, Columns columns) {
    return PngReader(file).Read(columns);
}

}  // namespace glintfall
