/*
 * Checks the scene tree: when behaviour hooks run, where nodes end up, how layouts arrange
 * children and when the drawn picture changes. Trees are mostly built from JSON through the scene
 * fixture, then moved on by running frames, and the results are compared with positions worked out
 * by hand. Coordinates have their origin at the centre and y grows upwards.
 */
#include "engine/Behaviour.h"
#include "support/engine/SceneFixture.h"

namespace glintfall {
namespace {

// Appends a word for each hook to a string owned by the test. The string must outlive the
// behaviour, since disposal writes to it too.
struct Diary final : Behaviour {
    Diary(Node& node, std::string& givenPages) : Behaviour(node), pages(givenPages) {}
    void OnFirstFrame() override { pages += "first "; }
    void Tick() override { pages += "tick "; }
    void OnActivated() override { pages += "activated "; }
    void OnDisposed() override { pages += "disposed "; }
    std::string& pages;
};

using Nodes = SceneFixture;

TEST_F(Nodes, HooksFollowTheActiveFlagAndDestructionWaitsForTheEndOfTheFrame) {
    std::string pages;
    Node& parent = scene.Backstage().Add();
    const Weak<Diary> diary = parent.Add().Attach<Diary>(pages);
    // The delayed call runs even in the backstage, where no other hook does.
    diary->Delay(0, [&] { pages += "delayed "; });
    RunFrames(2);
    // Exchange empties the string as it reads it, so each check sees only the words added since
    // the last.
    EXPECT_EQ(std::exchange(pages, ""), "delayed ");

    parent.SetParent(scene.Root());
    RunFrames(1);
    EXPECT_EQ(std::exchange(pages, ""), "activated first tick ");

    parent.Destroy();
    // Parent and child are both destroyed, yet the child gets one more tick and is disposed once.
    diary->GetNode().Destroy();
    EXPECT_EQ(scene.Root().ChildCount(), 1);
    RunFrames(2);
    EXPECT_EQ(pages, "tick disposed ");
    EXPECT_FALSE(diary);
    EXPECT_EQ(scene.Root().ChildCount(), 0);
}

TEST_F(Nodes, AnchorsPivotsAndTransformsPlaceAChild) {
    Node& parent = Make(R"({"size": [200, 100], "position": [10, 20], "scale": 2, "children": [
        {"name": "corner", "anchor": "top-right", "pivot": "top-right", "position": [-5, -5], "size": 10},
        {"name": "inset", "margins": [10, 20, 30, 40]},
        {"name": "cover", "size": [10, 10], "fit": "EnvelopeParent"}]})");
    // The parent spans x -190 to 210 and y -80 to 120 after scaling. The corner's pivot lies 5
    // inside the top right, doubled to 10, which gives (200, 110). Margins run left, top, right,
    // bottom: the left edge is -190 + 2 * 10 = -170.
    Node& corner = parent.Bind("corner");
    EXPECT_EQ(corner.WorldRect(), (Rect{{180, 90}, {200, 110}}));
    EXPECT_EQ(parent.Bind("inset").WorldRect(), (Rect{{-170, 0}, {150, 80}}));
    EXPECT_EQ(parent.Bind("cover").Size(), Vec2::Both(200));

    parent.SetRotation(90);
    // The pivot is (190, 90) from the parent's centre. A quarter turn makes that (-90, 190), and
    // adding (10, 20) gives (-80, 210).
    corner.SetParentKeepingWorldPosition(scene.Root());
    EXPECT_NEAR(corner.WorldPosition().x, -80, 0.01);
    EXPECT_NEAR(corner.WorldPosition().y, 210, 0.01);
}

TEST_F(Nodes, LayoutsArrangeTheActiveChildrenFromTheUpperLeft) {
    struct Case {
        const char* layout;
        Vec2 size;
        Vec2 lastPosition;
    };
    // The inactive child takes no space. Vertical height is 3 * 10 + 2 * 4 + 2 * 2 = 42. The grid
    // forms a centred 70 by 70 block, so the third child, in the second row, sits at -35 + 15 =
    // -20 across and 35 - 15 - 40 = -20 up.
    const Case cases[] = {
        {R"("kind": "Vertical", "spacing": 4, "padding": 2, "fit": true)", {100, 42}, {0, -14}},
        {R"("kind": "Horizontal", "spacing": 4, "align": "bottom-left")", {100, 100}, {8, -45}},
        {R"("kind": "Grid", "columns": 2, "cell": 30, "spacing": 10)", {100, 100}, {-20, -20}},
    };
    for (const Case& each : cases) {
        // Doubled braces are literal braces to fmt; the single pair left in the middle takes the
        // layout.
        Node& parent = Make(fmt::format(R"({{"size": 100, "layout": {{{}}}, "children": [{{"size": [20, 10]}},
            {{"size": 50, "active": false}}, {{"size": [20, 10]}}, {{"name": "last", "size": [20, 10]}}]}})",
                                        each.layout));
        EXPECT_EQ(parent.Size(), each.size) << each.layout;
        EXPECT_EQ(parent.Bind("last").LocalPosition(), each.lastPosition) << each.layout;
    }
}

TEST_F(Nodes, ThePictureIsTheSameUntilSomethingVisibleChanges) {
    Node& node = Make(R"({"children": [
        {"type": "Text", "text": "Hello", "size": 200},
        {"name": "offScreen", "type": "Image", "sprite": "solid", "position": [900, 0]}]})");
    const DrawList before = Picture();
    node.Bind("offScreen").SetRotation(45);
    RunFrames(1);
    EXPECT_EQ(Picture(), before);

    node.SetAlpha(0.5f);
    EXPECT_NE(Picture(), before);
}

}  // namespace
}  // namespace glintfall
