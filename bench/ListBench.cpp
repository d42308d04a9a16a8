// The whole game's frame while a long friends list scrolls from top to bottom.
#include "FrameTimes.h"
#include "Playing.h"
#include "app/Factories.h"

namespace glintfall {
namespace {

// Fills the friends popup with as many rows as the benchmark's argument says, then scrolls through
// them in 600 steps. Each step moves the list, then times the update with its draw list and the
// rendering separately. Filling is timed once, as a counter of its own.
void ScrollingFriends(benchmark::State& state) {
    constexpr int Frames = 600;
    SilenceLog();
    HeadlessGame game({});
    OpenSample(game, "FriendsPopup");
    game.RunSeconds(1);
    Node& popup = game.App().navigation.Topmost()->GetNode();
    RowList& list = *popup.Bind("list").Get<RowList>();
    // Removes the rows the sample came with, so that exactly 10 or 500 remain.
    list.Clear();
    state.counters["fill_ms"] = MillisecondsOf([&] {
        for (int i = 0; i < state.range(0); ++i) {
            list.Add("Friends/FriendItem")
                .Attach<FriendItem>(game.Installer().GetFactories().pictures)
                .Init(FriendData{.avatar = i % 12, .username = fmt::format("Player {}", i)});
        }
        // Part of the filling time, so that work the new rows put off until the next frame is
        // counted too.
        game.RunFrames(1);
    });

    game.Render();  // the first one loads the textures
    std::vector<double> updates;
    std::vector<double> drawings;
    DrawList drawList;
    for (auto _ : state) {
        for (int frame = 0; frame < Frames; ++frame) {
            // Runs from 1 at the top through 0.5 at frame 300 to 1/600 at the last frame.
            popup.Bind<ScrollView>("scrollRect")
                .SetVerticalNormalizedPosition(1 - static_cast<float>(frame) / Frames);
            updates.push_back(MillisecondsOf([&] {
                game.RunFrames(1);
                game.GetScene().Draw(drawList);
            }));
            drawings.push_back(MillisecondsOf([&] { game.Render(); }));
        }
    }
    Report(state, "update_ms", updates);
    Report(state, "drawing_ms", drawings);
}
BENCHMARK(ScrollingFriends)->Arg(10)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glintfall
