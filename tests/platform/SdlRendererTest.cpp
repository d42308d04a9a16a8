/*
 * Draws small scenes through the renderer and reads pixels back to check colours, edges, text,
 * caching and memory use. The fixture writes an atlas picture into a temporary folder, builds
 * items from sprites that point into it, and turns canvas positions into screen pixels. Canvas
 * positions have their origin in the middle and y pointing up, while pixels count from the upper
 * left. Since the renderer keeps its state between frames, the order of the Draw calls within a
 * test matters, and SetScreen starts again with a new renderer.
 */
#include <gmock/gmock.h>

#include "bake/Raster.h"
#include "base/Files.h"
#include "base/Random.h"
#include "engine/SpriteCatalog.h"
#include "platform/SdlFonts.h"
#include "platform/SdlRenderer.h"
#include "support/base/LogCapture.h"

namespace glintfall {
namespace {

constexpr Color White{1, 1, 1};
constexpr Color Black{0, 0, 0};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Vec2 Canvas{200, 200};
constexpr Rect Everywhere = Rect::Around({}, Canvas);

// Compares by the channel that differs most and allows about 7 steps of 255, enough for rounding
// and filtering. Alpha is not compared.
bool IsNear(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.03f;
}

MATCHER_P(Shows, color, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return IsNear(arg, color);
}

class Rendering : public testing::Test {
protected:
    /// An atlas of three 40x40 sprites on green, which no sprite may ever show.
    Rendering() {
        // The sprites start at x = 2, 44 and 86 and are 40 pixels wide, which leaves at least two
        // green pixels around them. A filter that reads past a sprite's edge therefore brings in
        // green.
        Raster atlas(130, 44);
        std::fill_n(&atlas.At(0, 0), 130 * 44, Raster::Pixel{0, 255, 0, 255});
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                // The distance to the nearest edge is below 10 in the border, so the inner square
                // is 20 by 20 pixels, half the sprite's width.
                const bool inBorder = std::min({x, y, 39 - x, 39 - y}) < 10;
                const uint8_t red = x < 20 && y < 20 ? 255 : 0;
                atlas.At(2 + x, 2 + y) = {red, 0, uint8_t(255 - red), 255};
                atlas.At(44 + x, 2 + y) = {255, 0, uint8_t(inBorder ? 0 : 255), 255};
                atlas.At(86 + x, 2 + y) = inBorder ? Raster::Pixel{} : Raster::Pixel{255, 255, 255, 255};
            }
        }
        // The members, renderer included, are built before this body runs, so the picture appears
        // only after the renderer exists and has to be looked up when it is drawn.
        atlas.Save(folder.Path() / "atlas.png");
    }

    static DrawItem Item(const Sprite& sprite, Vec2 center, Vec2 size, Color tint = White,
                         float rotation = 0) {
        // The item keeps the sprite's address, so the sprite must outlive the item; a temporary
        // would leave it dangling.
        return {.sprite = &sprite,
                .center = center,
                .size = size,
                .rotation = rotation,
                .tint = tint,
                .clip = Everywhere};
    }

    DrawItem TextItem(const std::u32string& text) const {
        const Lettering lettering{.lines = {{text, {}}},
                                  .size = {190, 80},
                                  .fontSize = 40,
                                  .color = Red,
                                  .outlineColor = Blue,
                                  .outlineWidth = 3};
        return {
            .lettering = std::make_shared<Lettering>(lettering), .size = lettering.size, .clip = Everywhere};
    }

    void SetScreen(int side) {
        screenSide = side;
        renderer.emplace(resources, fonts, Vec2::Both(float(side)));
    }
    void Draw(std::vector<DrawItem> items) { renderer->Draw({Canvas, std::move(items)}); }

    Color At(Vec2 point) const {
        // On a 200 pixel screen {19.5, 0.5} flips to {19.5, -0.5}, moves by 100 to {119.5, 99.5}
        // and is cut to pixel (119, 99). Half units thus aim at the middle of a pixel.
        const Vec2 pixel = (point * Vec2{1, -1} + Canvas / 2) * (float(screenSide) / Canvas.x);
        return renderer->PixelAt(int(pixel.x), int(pixel.y));
    }
    std::vector<Color> AllPixels() const {
        std::vector<Color> pixels;
        for (int i = 0; i < screenSide * screenSide; ++i) {
            pixels.push_back(renderer->PixelAt(i % screenSide, i / screenSide));
        }
        return pixels;
    }
    /// The box round the pixels that pass the test, in pixels.
    Rect Extent(const auto& test) const {
        // The box starts inside out, with its minimum at the far corner and its maximum at zero,
        // so the first hit sets both. If nothing passes the test it stays that way and counts as
        // empty.
        Rect box{Vec2::Both(float(screenSide)), {}};
        for (int i = 0; const Color pixel : AllPixels()) {
            const Vec2 at{float(i % screenSide), float(i / screenSide)};
            // The index moves on here whether or not the pixel passes; the position above was
            // already taken from the old value.
            if (++i; test(pixel)) {
                // The maximum is one past the pixel, so a single hit at (3, 4) gives a box of size
                // 1 by 1.
                box = {{std::min(box.min.x, at.x), std::min(box.min.y, at.y)},
                       {std::max(box.max.x, at.x + 1), std::max(box.max.y, at.y + 1)}};
            }
        }
        return box;
    }

    const Sprite solid{.size = {100, 100}};
    /// Blue, with a red upper left quarter.
    const Sprite corner{.texture = "atlas", .pixels = {2, 2, 40, 40}, .size = {20, 20}};
    /// Magenta in a red border.
    const Sprite panel{
        .texture = "atlas", .pixels = {44, 2, 40, 40}, .size = {20, 20}, .slice = {6, 6, 6, 6}};
    /// White in transparent black.
    const Sprite dot{.texture = "atlas", .pixels = {86, 2, 40, 40}, .size = {20, 20}};

    // Declaration order matters from here: the resources are built from the folder's path, and the
    // renderer from the resources, the fonts and a size.
    TemporaryFolder folder;
    Resources resources{{folder.Path()}};
    SdlFonts fonts;
    int screenSide = 200;
    std::optional<SdlRenderer> renderer{std::in_place, resources, fonts, Canvas};
};

TEST_F(Rendering, TintMultipliesAndTheClipCuts) {
    // The white middle of the dot covers -40 to 40 at this size, so the three points below would
    // lie on it if nothing were clipped. Half of {1, 0.5, 0} over half of blue gives {0.5, 0.25,
    // 0.5}.
    DrawItem clipped = Item(dot, {}, {160, 160}, {1, 0.5f, 0, 0.5f});
    clipped.clip = {{-100, 0}, {20, 100}};
    Draw({Item(solid, {}, Canvas, Blue), clipped});
    EXPECT_THAT(At({19.5f, 0.5f}), Shows(Color{0.5f, 0.25f, 0.5f}));
    EXPECT_THAT(At({20.5f, 0.5f}), Shows(Blue));
    EXPECT_THAT(At({19.5f, -0.5f}), Shows(Blue));
}

// A negative size mirrors the picture before it is turned. In the last case the red quarter moves
// to the upper right, and 405 degrees, the same as 45, carries it straight up to {0, 45}. The
// opposite point must be blue each time.
TEST_F(Rendering, MirrorsAndTurnsCounterClockwise) {
    const struct {
        Vec2 size;
        float rotation;
        Vec2 redAt;
    } cases[] = {{{80, 80}, 0, {-20, 20}},   {{-80, 80}, 0, {20, 20}}, {{80, -80}, 0, {-20, -20}},
                 {{80, 80}, 90, {-20, -20}}, {{80, 80}, -45, {0, 45}}, {{-80, 80}, 405, {0, 45}}};
    for (const auto& [size, rotation, redAt] : cases) {
        Draw({Item(corner, {10, 30}, size, White, rotation)});
        EXPECT_THAT(At(Vec2{10, 30} + redAt), Shows(Red)) << rotation;
        EXPECT_THAT(At(Vec2{10, 30} - redAt), Shows(Blue)) << rotation;
    }
}

TEST_F(Rendering, EdgesAreSmoothAndHaveNoFringe) {
    // The dots are white with a transparent black surround, on a white ground. If filtering let
    // the hidden black into the edge pixels, they would turn grey and the box of pixels that are
    // not white would not be empty.
    Draw({Item(solid, {}, Canvas), Item(dot, {-50, 0}, {13, 13}), Item(dot, {50, 50}, {91, 91}),
          Item(dot, {0, -50}, {70, 70}, White, 30)});
    EXPECT_TRUE(Extent([](Color pixel) { return !IsNear(pixel, White); }).IsEmpty());

    // The turned square has edges 400 pixels long in all. Without smoothing they would step
    // straight from white to black and nothing would fall between 0.2 and 0.8.
    Draw({Item(solid, {}, {100, 100}, White, 10)});
    EXPECT_GT(
        std::ranges::count_if(AllPixels(), [](Color pixel) { return pixel.r > 0.2f && pixel.r < 0.8f; }),
        150);
}

TEST_F(Rendering, TilesAndNineSlicesHaveNoSeamsAtAnyScreenSize) {
    for (const int side : {77, 119, 200, 255, 337}) {
        SetScreen(side);
        // Translucent, so that an overlap shows as well as a gap.
        std::vector<DrawItem> tiles;
        for (int i = 0; i < 7 * 7; ++i) {
            const Vec2 cell{float(i % 7 - 3), float(i / 7 - 3)};
            // Seven tiles of 33.3 units span 233, so they cover the canvas of 200 despite the
            // offset. At most of these screen sizes their edges fall between pixels.
            tiles.push_back(
                Item(panel, cell * 33.3f + Vec2{0.3f, 5}, Vec2::Both(33.3f), White.WithAlpha(0.5f)));
        }
        Draw(tiles);
        // One layer at half alpha over black gives a red of 0.5. An overlap would give 0.75 and a
        // gap less than 0.5, while green would come from the atlas around the sprite. Blue is left
        // out because it differs between border and middle.
        EXPECT_TRUE(
            Extent([](Color pixel) { return !IsNear({pixel.r, pixel.g, 0}, {0.5f, 0, 0}); }).IsEmpty())
            << side;

        DrawItem doubled = Item(panel, {}, {180, 100});
        // The scale widens the border from 5 to 10 units on each side, which leaves 180 - 20 = 160
        // by 100 - 20 = 80 for the magenta.
        doubled.scale = {2, 2};
        Draw({doubled});
        const Vec2 inside =
            Extent([](Color pixel) { return pixel.b > 0.5f; }).Size() * (Canvas.x / float(side));
        EXPECT_NEAR(inside.x, 160, 3) << "the border is 5 units at a scale of 2, however wide the panel";
        EXPECT_NEAR(inside.y, 80, 3) << side;
    }
}

TEST_F(Rendering, TextIsAsWideAsMeasuredAndOutlinedInEitherFont) {
    for (const int side : {150, 400}) {
        SetScreen(side);
        const float scale = float(side) / Canvas.x;
        for (const std::u32string text : {U"HAVEN", U"ЖДЁМ", U"中文关卡", U"H한글H"}) {
            Draw({TextItem(text)});
            const Rect fill = Extent([](Color pixel) { return IsNear(pixel, Red); });
            const Rect outline = Extent([](Color pixel) { return pixel.b > 0.5f; });
            // Width is measured for a font size of 1, hence the factor 40. The 4 units taken off
            // allow for the blank space at the ends of the text, which the measured width includes
            // but no red pixel shows.
            EXPECT_NEAR(fill.Size().x / scale, fonts.Width(text) * 40 - 4, 5);
            EXPECT_NEAR(fill.Center().x / scale, 100, 3);
            EXPECT_NEAR(fill.Center().y / scale, 100, 5);
            EXPECT_NEAR((fill.min.x - outline.min.x) / scale, 3, 1.5);
            EXPECT_NEAR((outline.max.y - fill.max.y) / scale, 3, 1.5);
        }
    }
    // A font without these characters would draw the same substitute for both, and the width
    // checks above could still pass. Two different pictures rule that out.
    Draw({TextItem(U"中")});
    const std::vector<Color> first = AllPixels();
    Draw({TextItem(U"文")});
    EXPECT_TRUE(AllPixels() != first) << "both are drawn as the box of a missing character";
    EXPECT_TRUE(fonts.HasGlyph(U'한'));
    EXPECT_FALSE(fonts.HasGlyph(U'\U0001F600'));
}

TEST_F(Rendering, RedrawingOnlyTheChangesGivesTheSamePictureAsDrawingAll) {
    // The fixed seed repeats the same scenes in each run, so a failure can be reproduced.
    Random random(1);
    const auto number = [&](int low, int high) { return float(random.Range(low * 10, high * 10)) / 10; };
    // Centres reach past the canvas edge at 100, and alpha may exceed 1, so items that are partly
    // or wholly outside and tints out of range are covered too.
    const auto anyItem = [&] {
        const Sprite* sprites[] = {&solid, &corner, &panel, &dot};
        return Item(*sprites[random.Range(0, 4)], {number(-110, 110), number(-110, 110)},
                    {number(5, 50), number(5, 50)}, {1, number(0, 1), 1, number(0, 2)},
                    random.Range(0, 3) == 0 ? number(0, 360) : 0);
    };
    // The first item is larger than the canvas and hides what lies under it.
    std::vector<DrawItem> items{Item(corner, {30, 0}, {900, 260}), TextItem(U"Score")};
    std::generate_n(std::back_inserter(items), 30, anyItem);
    for (int frame = 0; frame < 60; ++frame) {
        // Places start at 1, so the covering item stays at the bottom while the others are
        // swapped, removed and added. One removal and one insertion per frame keep the count at
        // 32.
        const auto anyPlace = [&] { return items.begin() + random.Range(1, int(items.size())); };
        std::iter_swap(anyPlace(), anyPlace());
        items.erase(anyPlace());
        items.insert(anyPlace(), anyItem());
        Draw(items);
    }
    Draw(items);
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 0);
    items.push_back(Item(dot, {}, {10, 10}));
    Draw(items);
    // One unit is one pixel here, so a new item of 10 by 10 costs exactly 100 pixels, its
    // transparent border included.
    EXPECT_EQ(renderer->Stats().pixelsDrawn, 100);

    const std::vector<Color> patched = AllPixels();
    // A new renderer has no previous frame to build on, so it draws the whole scene. The
    // comparison is exact, without the tolerance of IsNear.
    SetScreen(200);
    Draw(items);
    EXPECT_TRUE(AllPixels() == patched);
}

TEST_F(Rendering, PassingSizesMakeRoomOnOnePageAndSpoilNothingThatStays) {
    const std::vector<DrawItem> staying{Item(corner, {-60, 60}, {60, 60}), Item(panel, {60, 60}, {60, 60}),
                                        Item(dot, {60, -60}, {60, 60}, Green, 30)};
    Draw(staying);
    const std::vector<Color> before = AllPixels();
    // Several pages' worth in all.
    for (int size = 0; size < 300; ++size) {
        std::vector<DrawItem> items = staying;
        // No width and height pair comes twice in the 300 rounds, so each frame needs a picture in
        // a new size. It is placed between the staying items, where a second page would cost at
        // least one more texture switch.
        items.insert(items.begin() + 1, Item(panel, {}, {float(40 + size % 150), float(60 + size / 3)}));
        Draw(items);
        ASSERT_EQ(renderer->Stats().textureSwitches, 1) << size;
    }
    // The empty frame removes the staying items from the screen, so the next one must draw them
    // again from their stored pictures and would show any that had been overwritten.
    Draw({});
    Draw(staying);
    EXPECT_TRUE(AllPixels() == before);

    std::vector<DrawItem> moreThanAPage = staying;
    // The hundred pictures come to about 2.2 million pixels, roughly 9 MB at four bytes each. They
    // go in at the front, so the staying items are still drawn over them.
    for (int size = 100; size < 200; ++size) {
        moreThanAPage.insert(moreThanAPage.begin(), Item(corner, {}, {float(size), 150}));
    }
    Draw(moreThanAPage);
    EXPECT_GT(renderer->Stats().textureSwitches, 1);
    EXPECT_THAT(At({-10, 10}), Shows(Red));
    EXPECT_THAT(At({60, -60}), Shows(Green));
}

TEST_F(Rendering, OfALandscapeOnlyThePartShownIsLoaded) {
    constexpr int Width = 4096;
    constexpr int Height = 512;
    Raster picture(Width, Height);
    for (int i = 0; i < Width * Height; ++i) {
        const uint8_t red = i % Width < Width / 2 ? 255 : 0;
        picture.At(i % Width, i / Width) = {red, 0, uint8_t(255 - red), 255};
    }
    picture.Save(folder.Path() / "landscape.png");
    const Sprite landscape{.texture = "landscape", .pixels = {0, 0, Width, Height}};
    for (const float scale : {1.0f, 0.7f}) {
        // The red and blue halves meet at x = 30, and points 1.5 units to either side pin that
        // seam at both scales. The canvas shows only 200 of the picture's 4096 or 2867 units of
        // width.
        Draw({Item(landscape, {30, 0}, Vec2{Width, Height} * scale)});
        EXPECT_THAT(At({28.5f, 0}), Shows(Red)) << scale;
        EXPECT_THAT(At({31.5f, 0}), Shows(Blue)) << scale;
        EXPECT_LT(renderer->Stats().textureBytes, Width * Height * 4 / 2);
    }
}

TEST_F(Rendering, MemoryIsGivenBack) {
    // These are 180 widths by 3 heights, 540 pictures in turn with only one in use at a time. The
    // total may therefore stay far below the sum of them.
    for (int size = 20; size < 200; ++size) {
        for (const float height : {150.0f, 170.0f, 190.0f}) {
            Draw({Item(panel, {}, {float(size), height})});
        }
    }
    const size_t pageBytes = 4 << 20;
    EXPECT_LT(renderer->Stats().textureBytes, 4 * pageBytes) << "39 MB of pictures were made";

    SetScreen(400);
    Draw({Item(corner, {}, Canvas)});
    EXPECT_GT(renderer->Stats().textureBytes, 400 * 400 * 4);
    // Pictures may outlive the frame that used them, but after 600 frames without any item not a
    // byte may be left.
    for (int frame = 0; frame < 600; ++frame) {
        Draw({});
    }
    EXPECT_EQ(renderer->Stats().textureBytes, 0);
}

TEST_F(Rendering, APictureFileIsShownWholeAndAnUnreadableOneIsReportedOnce) {
    const LogCapture log;
    ASSERT_TRUE(WriteFile(folder.Path() / "broken.png", "not a picture"));
    const Sprite broken{.texture = "file:" + (folder.Path() / "broken.png").string()};
    const Sprite missing{.texture = "nothing", .pixels = {2, 2, 8, 8}};
    const Sprite shot{.texture = "file:" + (folder.Path() / "shot.png").string()};
    // Green fills the left half and the right half stays black. The shot has to be saved before
    // the loop, whose first frame already reads it.
    Draw({Item(solid, {-50, 0}, {100, 200}, Green)});
    renderer->SavePng(folder.Path() / "shot.png");

    // The unreadable and the absent picture are drawn last over the whole canvas, so anything
    // shown in their place would hide the shot. Three frames still give just two log lines, one
    // for each, and only the absent one counts as an error.
    for (int frame = 0; frame < 3; ++frame) {
        Draw({Item(solid, {}, Canvas, Red), Item(shot, {}, {40, 40}), Item(broken, {}, Canvas),
              Item(missing, {}, Canvas)});
    }
    EXPECT_THAT(At({-15, 0}), Shows(Green));
    EXPECT_THAT(At({15, 0}), Shows(Black));
    EXPECT_EQ(log.Lines().size(), 2);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("nothing.png: no such resource"));
    EXPECT_THROW(renderer->SavePng(folder.Path() / "no" / "folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace glintfall
