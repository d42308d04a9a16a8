/*
 * Drives a scene by hand: templates are written to the temporary folder and instantiated from
 * there, and frames pass only when a test runs them.
 */
#include "support/engine/SceneFixture.h"

namespace glintfall {

SceneFixture::~SceneFixture() {
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

void SceneFixture::WriteTemplate(std::string_view path, std::string_view json) const {
    ASSERT_TRUE(WriteFile(folder.Path() / (std::string(path) + ".json"), json));
}

Node& SceneFixture::Make(std::string_view json) {
    const std::string path = fmt::format("Test{}", ++_templatesMade);
    WriteTemplate(path, json);
    Node& node = scene.Root().Instantiate(path);
    node.UpdateLayout();
    return node;
}

void SceneFixture::RunFrames(long count) {
    for (long i = 0; i < count; ++i) {
        // The clock moves first, so that the update runs at the new frame's time.
        clock.Advance();
        scene.Update();
    }
}

// Needs at least one point. Each point, the first included, takes one frame.
void SceneFixture::Touch(std::vector<Vec2> points) {
    scene.PointerDown(scene.ToScreen(points.front()));
    for (const Vec2 point : points) {
        scene.PointerMove(scene.ToScreen(point));
        RunFrames(1);
    }
    scene.PointerUp(scene.ToScreen(points.back()));
}

DrawList SceneFixture::Picture() {
    DrawList list;
    scene.Draw(list);
    return list;
}

}  // namespace glintfall
