/*
 * Builds nodes from JSON templates whose "with" entries name behaviours, and checks what each
 * behaviour did to its node. The fixture registers the behaviours with the scene's templates, tied
 * to the globals that supply the language and the screen size. The list tests share a scroll view
 * whose rows are added after it is made, and the last test covers the JSON list wrapper without a
 * scene.
 */
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "support/engine/SceneFixture.h"
#include "support/player/PlayerFixture.h"
#include "ui/JsonHelper.h"
#include "ui/ScrollPositionController.h"
#include "ui/TemplateBehaviours.h"
#include "ui/TransformExtensions.h"

namespace glintfall {
namespace {

struct TemplateBehaviours : SceneFixture {
    TemplateBehaviours() { RegisterTemplateBehaviours(scene.Templates(), globals); }

    /// As high as the screen, over ten rows of 300.
    ScrollView& MakeList(bool startAtTop) {
        // The doubled braces are fmt's escapes for single ones; the one value filled in is
        // `startAtTop`.
        Node& list = Make(fmt::format(
            R"({{"type": "ScrollView", "size": [640, 1136], "with": {{"ScrollRectStabilizer": {{"startAtTop": {}}}}},
                 "children": [{{"name": "content", "anchor": "fill-top", "pivot": "top",
                                "layout": {{"kind": "Vertical", "fit": true}}}}]}})",
            startAtTop));
        for (int row = 0; row < 10; ++row) {
            list.Bind("content").Add(std::to_string(row)).SetSize({640, 300});
        }
        return dynamic_cast<ScrollView&>(list);
    }

    TestDevice device;
    Globals globals{device.store, clock};
};

TEST_F(TemplateBehaviours, ATextIsResizedOnlyForTheCurrentLanguage) {
    // The German entry comes last, so a behaviour that applied every entry in turn would end with
    // its values and fail.
    auto& text = dynamic_cast<Text&>(Make(R"({"type": "Text", "size": 10, "with": {"TextElementResizer": [
        {"language": "English", "position": [1, 2], "size": [30, 40], "lineSpacing": 2},
        {"language": "German", "position": [5, 5], "size": [50, 50], "lineSpacing": 3}]}})"));
    EXPECT_EQ(text.Size(), (Vec2{30, 40}));
    EXPECT_EQ(text.LocalPosition(), (Vec2{1, 2}));
    EXPECT_EQ(text.Style().lineSpacing, 2);
}

TEST_F(TemplateBehaviours, ANodeIsRelocatedOnlyOnATallScreen) {
    constexpr std::string_view Json = R"({"position": [1, 1], "with": {"ObjectRelocater": [7, 8]}})";
    EXPECT_EQ(Make(Json).LocalPosition(), (Vec2{1, 1}));
    globals.SetScreenSize(1080, 2340);
    // The node is made anew, with a screen now about 2.17 times as high as wide.
    EXPECT_EQ(Make(Json).LocalPosition(), (Vec2{7, 8}));
}

TEST_F(TemplateBehaviours, AListStartsAtEitherEnd) {
    ScrollView& top = MakeList(true);
    ScrollView& bottom = MakeList(false);
    // The rows joined after the template was built, so the list needs a frame before its offset
    // can be checked.
    RunFrames(1);
    EXPECT_EQ(top.Offset(), 0);
    // Ten rows of 300 in a view of 1136 leave 1864 to scroll.
    EXPECT_EQ(bottom.Offset(), 3000 - 1136);
}

TEST_F(TemplateBehaviours, AListSnapsToARowAsFarAsItsEndsAllow) {
    ScrollView& list = MakeList(true);
    auto& controller = list.Attach<ScrollPositionController>(list);

    controller.SnapTo(list.Bind("5"));
    EXPECT_NEAR(list.Bind("5").WorldPosition().y, -120, 0.01);
    // The first and last rows cannot reach the height at which row 5 stopped; the offset is held
    // at 0 and at its maximum.
    controller.SnapTo(list.Bind("0"));
    EXPECT_EQ(list.Offset(), 0);
    controller.SnapTo(list.Bind("9"));
    EXPECT_EQ(list.Offset(), list.MaxOffset());

    using TransformExtensions::GetComponentInParentRecursive;
    EXPECT_EQ(GetComponentInParentRecursive<ScrollPositionController>(list.Bind("9")), &controller);
    // The search starts at the parent, so the list does not find the controller that it carries
    // itself.
    EXPECT_EQ(GetComponentInParentRecursive<ScrollPositionController>(list), nullptr);
}

TEST(JsonHelper, WrapsAListInAnObject) {
    const std::vector<LevelData> levels = {{.maxPoints = 5, .buckets = 1, .level = 2, .attempt = 3}};
    EXPECT_EQ(JsonHelper::ToJson(levels), R"({"Items":[{"maxPoints":5,"buckets":1,"level":2,"attempt":3}]})");
    const std::string pretty = JsonHelper::ToJson(levels, true);
    EXPECT_THAT(pretty, testing::StartsWith("{\n    \"Items\": [\n"));
    // Reading takes the same wrapped form, and the added white space makes no difference.
    EXPECT_EQ(JsonHelper::FromJson<LevelData>(pretty), levels);
}

}  // namespace
}  // namespace glintfall
