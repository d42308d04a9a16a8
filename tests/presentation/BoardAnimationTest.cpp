/*
 * Plays scripted levels frame by frame on a virtual clock, measuring how long effects hold the
 * game up and what they leave on screen. A test builds an AnimatedLevel from a small text board,
 * starts a chain, a booster or a hand, and often lets RunUntil count the seconds until an entity,
 * the level state or a scene node changes. Those times are mostly compared within about one frame.
 * Entities and weak node references are fetched while their target is still there, since the cell
 * may soon belong to something else and the node may be gone.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "board/Res.h"
#include "engine/widgets/Image.h"
#include "presentation/board/EntityView.h"
#include "support/presentation/AnimatedLevel.h"

namespace glintfall {
namespace {

using testing::IsEmpty;

/// An animation ends with the first whole frame past its time.
constexpr double OneFrame = VirtualClock::FrameSeconds + 1e-3;

// Cells are {column, row}, with row 0 at the top. On the boards of BoardWith this chain runs red,
// `drop`, red, so `drop` has to be something that links with red.
const CellList TopRow = {{0, 0}, {1, 0}, {2, 0}};

/// The middle of the top row is up to the test. The yellow drops keep the board from being shuffled.
PictureRows BoardWith(const std::string& drop, const std::string& below = "p") {
    // `below` lands at {1, 1}, outside TopRow but next to its middle. The board has 4 x 3 cells
    // and no hole; the counts 24 and 11 in the tests depend on that.
    return {"r " + drop + " r g", "g " + below + " g p", "y y y d"};
}

// The wanted goal comes second, behind a "stone" goal. A flight that wrongly went to the first
// goal would therefore end in a different place.
LevelSetup WithGoal(std::string keyword) {
    return {.level =
                EndlessLevel({{.amount = 9, .type = "stone"}, {.amount = 9, .type = std::move(keyword)}})};
}

// Starts the level unopened, so that the opening itself can be watched. The first frame must draw
// nothing, and play must begin only when the fade is over.
TEST(BoardAnimationTest, TheBoardFadesInWhileTheLevelIsPaused) {
    AnimatedLevel level(BoardWith("r"), {.opened = false});
    level.RunFrame();
    DrawList picture;
    level.scene.Draw(picture);
    EXPECT_THAT(picture.items, IsEmpty());

    EXPECT_NEAR(level.RunUntil([&] { return level.State().isInitialize() && !level.State().isPaused(); }),
                0.15, OneFrame);
    level.scene.Draw(picture);
    // Two pictures for each of the 12 cells. Full alpha on them shows that play does not start
    // halfway through the fade.
    EXPECT_EQ(picture.items.size(), 24U);
    EXPECT_TRUE(std::ranges::all_of(picture.items, [](const DrawItem& item) { return item.tint.a == 1; }));
}

// The watched item is the middle one of the chain. For "r-" the two times add up: 0.4 + 0.23 =
// 0.63 seconds, so it may not leave after the shorter one alone.
TEST(BoardAnimationTest, AReleasedItemLeavesWhenItsAnimationsHaveEnded) {
    const std::pair<std::string, double> cases[] = {{"r", 0.23}, {"r-", 0.4 + 0.23}, {"r*", 0.5}};
    for (const auto& [drop, seconds] : cases) {
        SCOPED_TRACE(drop);
        AnimatedLevel level(BoardWith(drop));
        // Taken before the chain, because afterwards another drop may lie in this cell. The handle
        // still tells what became of the old one.
        const GameEntity item = level.ContentAt({1, 0});
        level.Chain(TopRow);
        EXPECT_NEAR(level.RunUntil([&] { return item.isDestroyed(); }), seconds, OneFrame);
    }
}

// DestroyedBy is the mark of the strike. It must be absent while the effect plays and appear when
// the effect ends, for instance 1.625 seconds after the hammer is used.
TEST(BoardAnimationTest, ABoosterStrikesWhenItsEffectHasEnded) {
    const std::pair<BoosterType, double> cases[] = {
        {BoosterType::Hammer, 1.625}, {BoosterType::Shark, 1.4}, {BoosterType::Snake, 2.4}};
    for (const auto& [booster, seconds] : cases) {
        SCOPED_TRACE(seconds);
        AnimatedLevel level(BoardWith("r"));
        const GameEntity item = level.ContentAt({1, 1});
        level.UseBooster(booster, {1, 1});
        EXPECT_NEAR(level.RunUntil([&] { return item.hasDestroyedBy(); }), seconds, OneFrame);
        level.RunFrame();
        EXPECT_EQ(level.View().OverlaysParent().ChildCount(), 0) << "struck drops are not linked";
    }
}

// The columns start at different heights because {0, 0} and {2, 0} are holes. New drops for column
// 0 must come into sight at {0, 1}, not in the hole above it.
TEST(BoardAnimationTest, ANewDropFallsInATenthOfASecondAndIsNeverSeenAboveItsColumn) {
    AnimatedLevel level({"_ r _", "r r p", "y y y"});
    level.Chain({{0, 1}, {1, 1}, {1, 0}});
    // A drop has a TargetPosition while it is on its way, so an empty group means that the board
    // has come to rest.
    const auto isFalling = [&] { return !level.Game().GetGroup(GameMatcher::TargetPosition).IsEmpty(); };
    level.RunUntil(isFalling);

    DrawList picture;
    const double seconds = level.RunUntil([&] {
        level.scene.Draw(picture);
        for (const DrawItem& item : picture.items) {
            if (item.sprite && item.sprite->name.starts_with("board/drop_")) {
                // Column 0 lies left of the centre of {1, 0} and has its top cell in row 1; column
                // 1 has its top cell in row 0.
                const IntVector2 topCell =
                    item.center.x < level.At({1, 0}).x ? IntVector2{0, 1} : IntVector2{1, 0};
                // World y grows upwards, so max.y is the upper edge. Only the part of the drop
                // inside its clip rectangle counts: the drop itself may be higher as long as the
                // clip hides that.
                EXPECT_LE(Rect::Around(item.center, item.size).Intersection(item.clip).max.y,
                          level.View().GetGridCell(topCell)->WorldRect().max.y + 0.01f);
            }
        }
        return !isFalling();
    });
    // The fall has already begun in the frame that ended the first RunUntil, so that frame is
    // added. The tolerance is a millisecond here, not a frame, so one frame too many fails.
    EXPECT_NEAR(VirtualClock::FrameSeconds + seconds, 0.1, 1e-3);
}

// Chaining three drops makes three labels. Normally they need a second to reach the counter and
// hold back the pause until then; once the level has a result, the wait is 0.5 seconds and they
// must not arrive there.
TEST(BoardAnimationTest, PointsFlyToTheCounterUnlessTheLevelEnds) {
    for (const bool ends : {false, true}) {
        AnimatedLevel level(BoardWith("r"));
        level.Chain(TopRow);
        level.RunFrame();
        ASSERT_EQ(level.View().AnimationsParent().ChildCount(), 3);
        // The result is set after the labels have appeared, so it has to change flights that are
        // already under way.
        if (ends) {
            level.State().SetLevelResult(LevelResult::Won);
        }
        const Weak<Node> label = level.View().AnimationsParent().Children().front();
        Vec2 lastSeen;
        const double seconds = level.RunUntil([&] {
            // The label is destroyed at the end of its flight. The weak reference then turns false
            // and the last position seen is kept.
            lastSeen = label ? label->WorldPosition() : lastSeen;
            return level.State().isPauseAllowed();
        });
        EXPECT_NEAR(seconds, ends ? 0.5 : 1, OneFrame);
        EXPECT_EQ((lastSeen - AnimatedLevel::ScorePlace).Length() < 2, !ends);
    }
}

// The item lies below the chain and is collected by it without being part of it. With its goal on
// show one sprite flies, in 0.2 + 0.15 + 0.4 = 0.75 seconds for the leaf and 0.2 + 0.2 + 0.6 = 1
// for the fish. The plain leaf has no goal here, so nothing may fly.
TEST(BoardAnimationTest, WhatIsCollectedFliesToItsGoalIfThatIsOnShow) {
    struct Case {
        std::string item;
        std::string goal;
        std::string sprite;
        double seconds;
    };
    constexpr double FirstDelay = 0.2;
    const Case cases[] = {{"Lr", "leafc", "board/leaf_red", FirstDelay + 0.15 + 0.4},
                          {"FI", "fish", "board/fish", FirstDelay + 0.2 + 0.6},
                          {"L", "fish", "", 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.item);
        AnimatedLevel level(BoardWith("r", each.item), WithGoal(each.goal));
        level.Chain(TopRow);
        level.RunFrame();
        ASSERT_EQ(level.Layer("flights").ChildCount(), each.sprite.empty() ? 0 : 1);
        if (each.sprite.empty()) {
            continue;
        }
        const Weak<Image> flier = dynamic_cast<Image*>(&level.Layer("flights").Children().front());
        EXPECT_EQ(flier->SpriteName(), each.sprite);
        Vec2 lastSeen;
        const double seconds = level.RunUntil([&] {
            lastSeen = flier ? flier->WorldPosition() : lastSeen;
            return !flier;
        });
        EXPECT_NEAR(seconds, each.seconds, OneFrame);
        // One step past the first mission is the second goal, where WithGoal puts the keyword.
        EXPECT_LT((lastSeen - AnimatedLevel::FirstMissionPlace - AnimatedLevel::MissionStep).Length(), 2);
    }
}

// A hand appears 0.5 seconds after its start. Stopping at 0.25 falls into that delay, and the
// further second would reveal a start that was still pending.
TEST(BoardAnimationTest, StoppingTheHandAlsoCancelsOneThatIsAboutToStart) {
    AnimatedLevel level(BoardWith("r"));
    const Node& hands = level.View().TutorialHandParent();
    level.View().StartHandAnimation(TopRow);
    level.RunSeconds(0.25);
    level.View().StopHandAnimation();
    level.RunSeconds(1);
    EXPECT_EQ(hands.ChildCount(), 0);

    level.View().StartHandAnimation(TopRow);
    // A second start must replace the pending one; otherwise two hands would appear. Left alone,
    // the one hand goes away after 30 * 3 * 0.25 = 22.5 seconds.
    level.View().StartHandAnimation(TopRow);
    EXPECT_NEAR(level.RunUntil([&] { return hands.ChildCount() > 0; }), 0.5, OneFrame);
    EXPECT_EQ(hands.ChildCount(), 1);
    EXPECT_NEAR(level.RunUntil([&] { return hands.ChildCount() == 0; }), 30 * 3 * 0.25, OneFrame);
}

// Game logic waits for effects to end, so an effect that cannot be created must count as ended.
// Each round spoils one template and plays a chain and a booster that between them need it: the
// line drop, the box below and the shark bring in the different paths.
TEST(BoardAnimationTest, AMissingTemplateNeverHoldsTheLevelUp) {
    for (const std::string_view path :
         {Res::DestroyLineH, Res::DropDestroyAnims[GridItemColor::Red], Res::Drops[GridItemColor::Red],
          AnimatedScoreView::TemplatePath, Res::BoxDestroyAnim, Res::SharkBoosterAnim}) {
        SCOPED_TRACE(path);
        // Declared before the level, so the folder outlives the level that reads from it.
        const TemporaryFolder overrides;
        ASSERT_TRUE(WriteFile(overrides.Path() / (std::string(path) + ".json"), "not a template"));
        AnimatedLevel level(BoardWith("r-", "B"), {}, overrides.Path());
        const GameEntity item = level.ContentAt({0, 0});
        level.Chain(TopRow);
        level.Settle();
        level.UseBooster(BoosterType::Shark, {0, 0});
        level.Settle();
        EXPECT_FALSE(item.IsEnabled());
        EXPECT_TRUE(level.State().isPauseAllowed());
        EXPECT_TRUE(level.log.Contains("Cannot instantiate " + std::string(path)));
    }
}

// Three drops are chained in the top row, so three new ones fall. Each is disturbed in its own way
// in mid-fall, and Settle must still come to an end.
TEST(BoardAnimationTest, AMoveEndsEvenIfItsVisualIsReplacedOrRemoved) {
    AnimatedLevel level(BoardWith("r"));
    level.Chain(TopRow);
    level.RunUntil([&] { return level.Game().GetGroup(GameMatcher::TargetPosition).Count() == 3; });
    // A separate list, because the changes below can alter the group itself.
    const std::vector<GameEntity> falling = level.Game().GetEntities(GameMatcher::TargetPosition);
    falling[0].ReplaceAsset(Res::Leaf);
    falling[1].RemoveAsset();
    falling[2].SetDestroyed(true);
    level.Settle();
    EXPECT_EQ(VisualOf(falling[0])->WorldPosition(), level.At(falling[0].position().value));
    EXPECT_TRUE(falling[1].hasPosition());
    // Of 12 cells, one holds the drop without an asset. The cell of the destroyed drop has been
    // filled again, or the count would be 10.
    EXPECT_EQ(level.View().FieldContentsParent().ChildCount(), 11);
}

// Removing the effect nodes must finish the steps that wait for them in the next frame, long
// before their normal time: 0.63 seconds for a line drop, 1.625 for the hammer.
TEST(BoardAnimationTest, EffectsThatAreClearedAwayStillReportTheirEnd) {
    AnimatedLevel level(BoardWith("r-"));
    level.Chain(TopRow);
    level.RunFrame();
    level.View().ClearAnimationParent();
    level.RunFrame();
    EXPECT_TRUE(level.State().isPauseAllowed());
    EXPECT_FALSE(level.Game().hasLinesToDestroy());

    // The booster needs a board at rest, so the first half has to be over before it is used.
    level.Settle();
    level.UseBooster(BoosterType::Hammer, {0, 0});
    level.RunSeconds(0.1);
    level.View().ClearAnimationParent();
    level.RunFrame();
    EXPECT_FALSE(level.State().isPressedHammerBooster());
}

}  // namespace
}  // namespace glintfall
