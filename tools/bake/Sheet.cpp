/*
 * Turns one sheet of SVG sources and their PNG rasters into textures and a JSON index that tells
 * where each sprite lies. Old textures go first; then each picture is either written to a file of
 * its own or held back for packing. The held ones are framed and pasted onto shared pages, and the
 * index is written last, when both kinds have added their entries.
 */
#include "bake/Sheet.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/Packer.h"
#include "bake/Raster.h"
#include "bake/SvgRoot.h"

namespace glintfall {

namespace fs = std::filesystem;

namespace {

/// Pixels kept free round each sprite, so that filtering never reaches a neighbour.
constexpr int Margin = 2;

// Good for one run, since pictures and entries pile up in its members. It keeps a reference to the
// sheet, which must outlive it.
class Baker {
public:
    // The sheet is named after the last part of its source folder, so that path must not end in a
    // slash, which would leave the name empty.
    Baker(const Sheet& sheet, fs::path resourceFolder)
        : _sheet(sheet), _name(sheet.sources.filename()), _resourceFolder(std::move(resourceFolder)) {}

    void Run() {
        RemoveOldTextures();
        for (const std::string& name : _sheet.names) {
            Add(name);
        }
        WritePages();
        WriteIndex();
    }

private:
    struct Picture {
        std::string name;
        SvgRoot root;
        Raster raster;
    };

    // For a sheet called `ui`, the pages are `art/ui`, `art/ui-2`, `art/ui-3`.
    std::string PageTexture(size_t page) const {
        return page == 0 ? "art/" + _name : fmt::format("art/{}-{}", _name, page + 1);
    }

    fs::path FileOf(const std::string& texture) const { return _resourceFolder / (texture + ".png"); }

    void RemoveOldTextures() const {
        fs::create_directories(_resourceFolder / "art");
        // Must be gone before `WriteAlone` runs, as `copy_file` throws when its target exists.
        fs::remove_all(_resourceFolder / "art" / _name);
        // Stops at the first page that is missing, which works because pages are numbered without
        // gaps. Otherwise a sheet that shrinks would leave old pages behind.
        for (size_t page = 0; fs::remove(FileOf(PageTexture(page))); ++page) {
        }
    }

    void Add(const std::string& name) {
        const fs::path source = _sheet.sources / (name + ".svg");
        const fs::path png = _sheet.rasters / (name + ".png");
        // Also keeps out hyphens, so no sheet can be named like another's second page, and
        // characters that JSON would need escaped.
        if ((_name + name).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
            throw std::runtime_error(source.string() + ": names are written in lower_snake_case");
        }
        Picture picture{name, SvgRoot::Read(source), Raster::Load(png)};
        if (picture.root.alone || !IsPackable(picture.raster)) {
            WriteAlone(picture, png);
        } else {
            _packed.push_back(std::move(picture));
        }
    }

    // The side is checked with its margins, so `Pack` gets no box larger than a page.
    bool IsPackable(const Raster& raster) const {
        return raster.Width() * raster.Height() <= _sheet.mostPackedPixels &&
               std::max(raster.Width(), raster.Height()) + 2 * Margin <= _sheet.maxPageSide;
    }

    void WriteAlone(Picture& picture, const fs::path& png) {
        const std::string texture = fmt::format("art/{}/{}", _name, picture.name);
        fs::create_directories(FileOf(texture).parent_path());
        // An opaque picture has no transparent pixels to colour, so its file is copied as it is.
        if (picture.raster.IsOpaque()) {
            fs::copy_file(png, FileOf(texture));
        } else {
            picture.raster.BleedColor();
            picture.raster.Save(FileOf(texture));
        }
        AddEntry(picture, texture, 0, 0);
    }

    void WritePages() {
        std::vector<Packing::Size> boxes;
        boxes.reserve(_packed.size());
        for (const Picture& picture : _packed) {
            // Boxes follow the order of `_packed`, so `places[i]` below belongs to `_packed[i]`.
            boxes.push_back({picture.raster.Width() + 2 * Margin, picture.raster.Height() + 2 * Margin});
        }
        const Packing packing = Pack(boxes, _sheet.maxPageSide);

        std::vector<Raster> pages;
        pages.reserve(packing.pages.size());
        for (const Packing::Size size : packing.pages) {
            pages.emplace_back(size.width, size.height);
        }
        for (size_t i = 0; i < _packed.size(); ++i) {
            const Picture& picture = _packed[i];
            const Packing::Place place = packing.places[i];
            // A sliced picture repeats its edges, so filtering at its border meets its own
            // colours. For the others, bleeding comes after framing so that colour reaches into
            // the margin, whose two pixels match the two rings.
            Raster framed = picture.raster.WithMargin(Margin, !picture.root.slice.empty());
            framed.BleedColor();
            pages[place.page].Paste(framed, place.x, place.y);
            // The entry points past the margin: a box at (30, 10) gives a sprite at (32, 12).
            AddEntry(picture, PageTexture(place.page), place.x + Margin, place.y + Margin);
        }
        for (size_t page = 0; page < pages.size(); ++page) {
            pages[page].Save(FileOf(PageTexture(page)));
        }
    }

    void AddEntry(const Picture& picture, const std::string& texture, int x, int y) {
        const SvgRoot& root = picture.root;
        // "pixels" is the area in the texture, from the raster; "size" comes from the SVG root and
        // may differ from it. "slice" is left out when there is none.
        _entries.push_back(fmt::format(
            R"("{}/{}": {{"texture": "{}", "pixels": [{}, {}, {}, {}], "size": [{}, {}]{}}})", _name,
            picture.name, texture, x, y, picture.raster.Width(), picture.raster.Height(), root.width,
            root.height,
            root.slice.empty() ? "" : fmt::format(R"(, "slice": [{}])", fmt::join(root.slice, ", "))));
    }

    void WriteIndex() const {
        const fs::path file = _resourceFolder / "art" / (_name + ".json");
        std::ofstream stream(file);
        stream << fmt::format("{{\n{}\n}}\n", fmt::join(_entries, ",\n"));
        // Flushing first brings out errors that buffering would hide; a file that did not open
        // fails here too.
        if (!stream.flush()) {
            throw std::runtime_error("Cannot write " + file.string());
        }
    }

    const Sheet& _sheet;
    std::string _name;
    fs::path _resourceFolder;
    std::vector<Picture> _packed;
    std::vector<std::string> _entries;
};

}  // namespace

void Bake(const Sheet& sheet, const fs::path& resourceFolder) {
    Baker(sheet, resourceFolder).Run();
}

}  // namespace glintfall
