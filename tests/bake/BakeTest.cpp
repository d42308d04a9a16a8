/*
 * Tests the packing of boxes onto pages and the baking of pictures into sheets. The packing test
 * marks each box's pixels in a raster to find overlaps. The baking tests write small SVG sources
 * with matching PNG rasters into a temporary folder, bake them, and read the index and textures
 * back through Resources.
 */
#include <gmock/gmock.h>

#include "bake/Packer.h"
#include "bake/Raster.h"
#include "bake/Sheet.h"
#include "base/Files.h"
#include "base/Resources.h"

namespace glintfall {
namespace {

using Pixel = Raster::Pixel;

TEST(Packer, BoxesStayOnTheirPagesApartAndTight) {
    std::vector<Packing::Size> boxes;
    int boxArea = 0;
    for (int i = 0; i < 150; ++i) {
        // Gives widths from 8 to 57 and heights from 8 to 48 without a random source; i = 1 gives
        // 45 by 20.
        boxes.push_back({8 + i * 37 % 50, 8 + i * 53 % 41});
        boxArea += boxes.back().width * boxes.back().height;
    }
    for (const auto [maxSide, pageCount] : {std::pair{1024, 1}, {256, 3}}) {
        const Packing packing = Pack(boxes, maxSide);
        ASSERT_EQ(packing.pages.size(), pageCount);

        std::vector<Raster> pages;
        int pageArea = 0;
        for (const auto [width, height] : packing.pages) {
            EXPECT_LE(std::max(width, height), maxSide);
            pages.emplace_back(width, height);
            pageArea += width * height;
        }
        EXPECT_GT(boxArea, pageArea * 0.85);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto [page, left, top] = packing.places[i];
            // Stops the test at once, since a box reaching past its page would make At below read
            // outside the raster.
            ASSERT_LE(left + boxes[i].width, pages[page].Width());
            ASSERT_LE(top + boxes[i].height, pages[page].Height());
            for (int n = 0; n < boxes[i].width * boxes[i].height; ++n) {
                // The first box on a pixel finds alpha 0 and leaves 1, so an overlapping box finds
                // 1 and fails. In a box 45 wide, n = 50 is column 5 of row 1.
                ASSERT_EQ(pages[page].At(left + n % boxes[i].width, top + n / boxes[i].width).a++, 0) << i;
            }
        }
    }
}

class BakeSheet : public testing::Test {
protected:
    void AddPicture(const std::string& name, const std::string& attributes, Pixel color) {
        // The stroke-width comes first to catch a reader that would take its 9 for the picture's
        // width.
        ASSERT_TRUE(
            WriteFile(sheet.sources / (name + ".svg"), "<svg stroke-width=\"9\" " + attributes + "/>"));
        Raster raster(8, 6);
        std::fill_n(&raster.At(0, 0), 8 * 6, color);
        raster.Save(sheet.rasters / (name + ".png"));
        sheet.names.push_back(name);
    }

    /// Counted from the sprite's top left corner.
    Pixel BakedPixel(const Json& sprite, int x, int y) const {
        const auto pixels = sprite["pixels"].Items();
        return Raster::Load(resources.Locate(sprite["texture"].AsString(), ".png").value())
            .At(pixels[0].AsInt() + x, pixels[1].AsInt() + y);
    }

    static constexpr Pixel Red{255, 0, 0, 255};
    static constexpr Pixel Blue{0, 0, 255, 255};
    TemporaryFolder folder;
    // Pages of 16 cannot hold two 8 by 6 pictures with their margins, so the second one needs a
    // page of its own.
    Sheet sheet{.sources = folder.Path() / "things", .rasters = folder.Path(), .maxPageSide = 16};
    Resources resources{{folder.Path()}};
};

TEST_F(BakeSheet, TheIndexLeadsToEachPictureAndItsMargin) {
    AddPicture("plain", R"(width="4" height="3")", Red);
    AddPicture("panel", R"(width="4" height="3" data-slice="1 0.5 2 1")", Blue);
    AddPicture("large", R"(width="8" height="6" data-alone="true")", Red);
    Bake(sheet, folder.Path());

    const Json index = resources.LoadJson("art/things");
    // The pixels are left, top, width and height in the raster, while the size is the source's own
    // 4 by 3.
    EXPECT_EQ(index["things/plain"].Dump(), R"({"texture":"art/things","pixels":[2,2,8,6],"size":[4,3]})");
    EXPECT_EQ(BakedPixel(index["things/plain"], 7, 5), Red);
    EXPECT_EQ(BakedPixel(index["things/plain"], 8, 6), (Pixel{255, 0, 0, 0})) << "colour is bled";
    EXPECT_EQ(index["things/panel"]["slice"].Dump(), "[1,0.5,2,1]");
    EXPECT_EQ(BakedPixel(index["things/panel"], -1, -1), Blue) << "edges are extruded";
    EXPECT_EQ(BakedPixel(index["things/large"], 0, 0), Red);
    EXPECT_THAT(resources.List("art", ".png"),
                testing::ElementsAre("art/things", "art/things-2", "art/things/large"));

    // Baking fewer names must also remove the second page and the separate texture left by the
    // first bake.
    sheet.names = {"plain"};
    Bake(sheet, folder.Path());
    EXPECT_THAT(resources.List("art", ".png"), testing::ElementsAre("art/things"));

    // The raster has 48 pixels and the limit is now 47, so the picture gets its own texture and
    // the shared page goes.
    sheet.mostPackedPixels = 8 * 6 - 1;
    Bake(sheet, folder.Path());
    EXPECT_THAT(resources.List("art", ".png"), testing::ElementsAre("art/things/plain"));
}

TEST_F(BakeSheet, AFaultySourceIsNamed) {
    // In turn: no width, a unit, a fraction, two slice values instead of four, and slices of 3 + 3
    // that exceed both sides.
    for (const char* attributes :
         {R"(height="3")", R"(width="4px" height="3")", R"(width="4.5" height="3")",
          R"(width="4" height="3" data-slice="1 1")", R"(width="4" height="3" data-slice="3 0 3 0")"}) {
        sheet.names.clear();
        AddPicture("odd", attributes, Red);
        EXPECT_THAT([&] { Bake(sheet, folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("odd.svg")))
            << attributes;
    }
}

}  // namespace
}  // namespace glintfall
