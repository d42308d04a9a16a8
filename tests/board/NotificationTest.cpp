/*
 * Checks which notifications a level sends, in what order and in which frame, and that a restarted
 * level is not affected by the one before it. A recorder registers itself for eight kinds of
 * events and turns the calls into short texts, which a test takes out and compares step by step.
 * The restart test needs no recorder: it plays the same move on a fresh and on a restarted level
 * and compares picture and score.
 */
#include <utility>

#include <fmt/core.h>

#include "base/Enum.h"
#include "support/board/RuleTestHelpers.h"

namespace glintfall {
namespace {

using Calls = std::vector<std::string>;

class Recorder : MovesListener,
                 ScoreListener,
                 BucketsListener,
                 MissionListener,
                 LevelResultListener,
                 ShuffleListener,
                 DropSelectionListener,
                 DestructionListener {
public:
    // Registers the address of this recorder, so it must stay in place while the level can still
    // send events. The tests declare their recorders before the level, which makes the level go
    // first.
    void ListenTo(HeadlessLevel& level) {
        ListenersContext& listeners = level.GetContexts().listeners;
        listeners.CreateEntity().AddMovesListener({this});
        listeners.CreateEntity().AddScoreListener({this});
        listeners.CreateEntity().AddBucketsListener({this});
        listeners.CreateEntity().AddMissionListener({this});
        listeners.CreateEntity().AddLevelResultListener({this});
        listeners.CreateEntity().AddShuffleListener({this});
        listeners.CreateEntity().AddDropSelectionListener({this});
        listeners.CreateEntity().AddDestructionListener({this});
    }

    // Empties the record as it returns it, so each call yields just what came in since the last
    // one.
    Calls Take() { return std::exchange(_calls, {}); }

private:
    void OnMovesUpdated(int moves) override { Note("moves", moves); }
    void OnScoreUpdated(int score) override { Note("score", score); }
    void OnBucketsUpdated(int buckets) override { Note("buckets", buckets); }
    void OnMissionUpdated(const std::vector<MissionItem>& items) override {
        // Only the first goal is recorded, so the level must have at least one whenever this event
        // is sent.
        Note("goal", items[0].currentCount);
    }
    void OnLevelCompleted(LevelResult result) override { Note("result", NameOf(result)); }
    void OnShuffleStartedOrFinished(bool started) override { Note("shuffle", started); }
    void OnDropSelected() override { _calls.emplace_back("selection"); }
    void OnDropsDestroyed(const std::vector<GameEntity>& entities) override {
        Note("destroyed", entities.size());
    }

    // The value is formatted by its own type, which is why a bool appears as "true" or "false".
    void Note(std::string_view what, auto value) { _calls.push_back(fmt::format("{} {}", what, value)); }

    Calls _calls;
};

TEST(NotificationTest, EveryListenerHearsOfAMoveAtOnceAndOfItsOutcomeAFrameLater) {
    LevelSetup setup{.level = EndlessLevel({{3, "", GridItemColor::Red}})};
    setup.level.setAllStars = 100;
    Recorder first;
    Recorder second;
    PictureLevel level({"r  r  r", "d  d  d"}, setup);
    first.ListenTo(level);
    second.ListenTo(level);

    level.Touch({0, 0});
    level.Touch({1, 0});
    level.RunFrame();
    // Two touches within one frame are announced as a single selection.
    EXPECT_EQ(first.Take(), Calls{"selection"});
    // Drops the selection from the second record, so that the count at the end covers the six
    // calls of the move and its outcome.
    second.Take();

    ASSERT_TRUE(level.Chain({{2, 0}}));
    // No frame is run between the move and this check. Score, buckets, goal and result need the
    // next frame.
    EXPECT_EQ(first.Take(), (Calls{"moves 1", "destroyed 3"}));
    level.RunFrame();
    EXPECT_EQ(first.Take(), (Calls{"score 75", "buckets 1", "goal 3", "result Won"}));

    level.Settle();
    EXPECT_EQ(first.Take(), Calls{});
    EXPECT_EQ(second.Take().size(), 6U);
}

TEST(NotificationTest, AShuffleIsAnnouncedAtBothEndsAndASingleLossNotAtAll) {
    Recorder recorder;
    // With a single colour the refilled row still holds a chain, so no automatic shuffle adds
    // calls of its own.
    PictureLevel level({"r  r  r  r"}, {.maxColors = 1});
    recorder.ListenTo(level);

    level.UseBooster(BoosterType::Shuffle, {0, 0});
    level.Settle();
    EXPECT_EQ(recorder.Take(), (Calls{"shuffle true", "shuffle false"}));

    Hammer(level, {0, 0});
    // The hammer's single drop brings points, but neither a "destroyed" nor a "moves" call.
    EXPECT_EQ(recorder.Take(), (Calls{"score 25", "buckets 3"}));
}

TEST(LevelSystemsTest, NothingOfALevelClosedInMidMoveReachesTheNext) {
    const PictureRows board{"r  r  r- r  r", "?  ?  ?  ?  ?", "d  d  d  O  GN"};
    // Settles first, because both the unopened and the restarted level still have their opening
    // ahead of them. The picture and the score together show whether anything was carried over.
    const auto playOn = [](PictureLevel& level) {
        level.Settle();
        Play(level, Row(0));
        return fmt::format("{}{} points", level.Picture(), level.State().score().value);
    };
    PictureLevel fresh(board, {.opened = false});
    const std::string expected = playOn(fresh);

    // Closes the level after 0 to 5 frames, to catch the move at different stages of its course.
    for (int framesBeforeClosing = 0; framesBeforeClosing < 6; ++framesBeforeClosing) {
        PictureLevel level(board);
        ASSERT_TRUE(level.Chain(Row(0, 5)));
        for (int frame = 0; frame < framesBeforeClosing; ++frame) {
            level.RunFrame();
        }
        // The board has random drops in its middle row, so the restart needs the same seed as the
        // fresh level for the results to be comparable.
        level.Restart(LevelSetup().seed);
        EXPECT_EQ(playOn(level), expected) << framesBeforeClosing;
    }
}

}  // namespace
}  // namespace glintfall
