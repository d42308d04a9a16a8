/*
 * Checks how touches, the wheel and keys reach widgets. The fixture counts button clicks, and its
 * list helper builds a scroll view of clickable rows, so a test can tell a press from a drag.
 * Gestures are given as a series of points, with the press at the first and the lift at the last,
 * and y grows upwards from the centre.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextEntry.h"
#include "support/engine/SceneFixture.h"

namespace glintfall {
namespace {

struct Pointer : SceneFixture {
    void CountClicks(Node& button) {
        // Casting to a reference throws if the node is not a Button, so a wrong template fails
        // here instead of counting nothing.
        dynamic_cast<Button&>(button).Clicked.Subscribe(*this, [this] { ++clicks; });
    }

    /// 500 rows of 100 in a window of 400, with the first row's middle at y = 150.
    ScrollView& MakeList() {
        WriteTemplate("Row", R"({"type": "Button", "sprite": "solid", "size": 100})");
        auto& list = dynamic_cast<ScrollView&>(Make(R"({"type": "ScrollView", "size": 400, "children": [
            {"name": "content", "anchor": "fill-top", "pivot": "top", "layout": {"kind": "Vertical", "fit": true}}]})"));
        for (int i = 0; i < 500; ++i) {
            CountClicks(list.Content().Instantiate("Row"));
        }
        RunFrames(1);
        return list;
    }

    int clicks = 0;
};

TEST_F(Pointer, AClickNeedsAButtonThatIsThereToBePressed) {
    // The expected count covers two gestures, of which only the first may click. An empty holder
    // does not hide its button, but a clipping one of size 10 ends at 5, short of the touch at 40.
    // A catching sibling on top takes the press, while a catching child of the button passes it on
    // to the button.
    const std::pair<const char*, int> cases[] = {
        {R"("size": 0)", 1},
        {R"("active": false)", 0},
        {R"("interactable": false)", 0},
        {R"("scale": 0)", 0},
        {R"("size": 10, "clip": true)", 0},
        {R"("children": [{"size": 100, "catches": true}])", 0},
        {R"("children": [{"type": "Image", "sprite": "solid"}])", 1},
        {R"("override": {"button": {"children": [{"size": 90, "catches": true}]}})", 1},
    };
    WriteTemplate("Holder", R"({"children": [{"name": "button", "type": "Button", "size": 100}]})");
    for (const auto& [change, expected] : cases) {
        Node& holder = Make(fmt::format(R"({{"extends": "Holder", {}}})", change));
        CountClicks(holder.Bind("button"));
        Touch({{40, 40}});
        Touch({{40, 40}, {60, 40}});  // lifted beside it
        EXPECT_EQ(std::exchange(clicks, 0), expected) << change;
        holder.Destroy();
    }
}

TEST_F(Pointer, TapsLandAtEveryScreenSize) {
    CountClicks(Make(R"({"type": "Button", "position": [300, 548], "size": 20})"));
    // The view is 640 by 1136 units, scaled by the smaller ratio and centred, with pixel y growing
    // downwards. On 320 by 1000 the scale is 0.5, so pixel (310, 226) is (150 / 0.5, 274 / 0.5) =
    // (300, 548), the middle of the button.
    const std::pair<Vec2, Vec2> screensAndPixels[] = {
        {{640, 1136}, {620, 20}}, {{320, 1000}, {310, 226}}, {{1280, 568}, {790, 10}}};
    for (const auto& [screen, pixel] : screensAndPixels) {
        scene.SetScreenSize(screen);
        scene.PointerDown(pixel);
        scene.PointerUp(pixel);
    }
    EXPECT_EQ(clicks, 3);
}

TEST_F(Pointer, DraggingAListPressesNoRowAndTheListCoastsToRest) {
    ScrollView& list = MakeList();
    // A slip of 5 is still a click, whereas the drag of 60 below scrolls instead, although it also
    // stays within the first row's original span.
    Touch({{0, 150}, {0, 155}});
    EXPECT_EQ(clicks, 1);

    Touch({{0, 110}, {0, 130}, {0, 150}, {0, 170}});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Offset(), 60);
    RunSeconds(3);
    const float rest = list.Offset();
    EXPECT_GT(rest, 200);
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), rest);
    // A window of 400 can touch at most five rows of 100, so the rest of the 500 are not drawn.
    EXPECT_LE(Picture().items.size(), 5U);
}

TEST_F(Pointer, AListPulledPastItsTopResistsAndSpringsBack) {
    ScrollView& list = MakeList();
    Touch({{0, 150}, {0, -50}});
    // Without resistance a pull of 200 would give an offset of -200.
    EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    EXPECT_GT(list.VerticalNormalizedPosition(), 1);
    RunSeconds(1);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);

    // The normalized position is 1 at the top and 0 at the bottom, and the wheel stops exactly at
    // the end.
    scene.Wheel(scene.ToScreen({}), -10'000);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0);
    list.Reveal(list.Content().Children()[10]);
    // Ten rows of 100 lie above this one, so an offset of 1000 puts it at the top edge of the
    // window.
    EXPECT_EQ(list.Offset(), 1000);
}

TEST_F(Pointer, KeysReachAnEntryOnlyWhileNothingCoversIt) {
    auto& entry =
        dynamic_cast<TextEntry&>(Make(R"({"type": "TextEntry", "size": 100, "characterLimit": 4})"));
    // The invalid byte and the newline are dropped. The limit counts characters, not bytes, so
    // four are kept and two backspaces leave two, although the second takes two bytes.
    scene.TypeText("a\xFF\nя한bcd");
    scene.PressBackspace();
    scene.PressBackspace();
    EXPECT_EQ(entry.Value(), "aя");

    // A catching node of the same size on top is enough to keep the keys from the entry.
    Make(R"({"size": 100, "catches": true})");
    scene.TypeText("x");
    EXPECT_EQ(entry.Value(), "aя");
}

}  // namespace
}  // namespace glintfall
