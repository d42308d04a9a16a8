/*
 * Plays random levels and checks after every turn that the board has come to rest in a valid
 * state. PlayRandomLevel draws the board, the goals and the actions from one seed, which it prints
 * with a failure. Act makes a chain or uses a booster, Settle lets the board finish, and IsSound
 * then inspects it. The last test compares whole games with a recorded one to show that a seed
 * fixes the outcome.
 */
#include <algorithm>
#include <future>

#include <gmock/gmock.h>

#include "board/GameBoardLogic.h"
#include "board/notation/PictureOfBoard.h"
#include "board/notation/PictureToGrid.h"
#include "chain/Chain.h"
#include "chain/headless/RandomChain.h"
#include "support/base/LogCapture.h"
#include "support/chain/PictureLevel.h"

namespace glintfall {
namespace {

using namespace GameBoardLogic;

constexpr int LongestChain = 12;

BoardPicture RandomBoard(Random& random) {
    constexpr std::string_view Oddities[] = {
        "_",  "_",   ".",  "?-", "?|",  "?*",  "W",   "?!",  "==",  "B",   "B3r",  "M",  "M3",
        "R",  "R1y", "X",  "L",  "Lr",  "O",   "P",   "BF",  "BT",  "FI",  "FL",   "GN", "GR",
        "RB", "?~",  "L~", ".~", "(?)", "(M)", "(.)", "[?]", "[O]", "[W]", "[B3]", "[.]"};
    constexpr std::string_view Objects[] = {"N", "BP", "E"};

    BoardPicture board(random.Range(4, 9), random.Range(4, 10));
    // The end of a range is excluded, here and below, so between 5 and 44 percent of the cells
    // become oddities.
    const int oddPercent = random.Range(5, 45);
    for (IntVector2 cell : board.Cells()) {
        board[cell] = CellPicture::Parse(random.Range(0, 100) < oddPercent ? random.Pick(Oddities) : "?");
    }
    // On even cells, so that two objects never overlap in part.
    for (int count = random.Range(0, 3); count > 0; --count) {
        // With five columns the corner falls on column 0 or 2, so the object reaches column 3 at
        // most and fits on the board.
        const IntVector2 corner{2 * random.Range(0, board.Columns() / 2),
                                2 * random.Range(0, board.Rows() / 2)};
        const CellPicture object = CellPicture::Parse(random.Pick(Objects));
        for (IntVector2 offset : CellList{{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            board[corner + offset] = object;
        }
    }
    return board;
}

LevelConfig RandomGoals(Random& random) {
    constexpr std::string_view Keywords[] = {"water", "leaf",   "leafc", "butterfly",
                                             "pot",   "bubble", "oil",   "fish"};
    // Goals make the hits count without ending the game, since no level here lasts long enough to
    // meet one.
    constexpr int OutOfReach = 100'000;
    std::vector<MissionItemConfig> goals;
    for (int count = random.Range(0, 4); count > 0; --count) {
        goals.push_back({.amount = OutOfReach, .type = std::string(random.Pick(Keywords))});
    }
    return EndlessLevel(goals);
}

/// Every animation takes its own number of frames, so they end in any order.
class UnevenPresentation final : public InstantPresentation {
public:
    explicit UnevenPresentation(std::uint64_t seed) : _random(seed) {}

private:
    // Starts another instant animation in place of the real end until a draw gives 0. Draws of 1,
    // 1, 0 thus repeat twice and finish with the third animation. The lambda captures this, so it
    // is handed over with the scope that the same object owns.
    bool Play(Callback<> onFinish) override {
        constexpr int EndsOneFrameIn = 2;
        if (_random.Range(0, EndsOneFrameIn) == 0) {
            return InstantPresentation::Play(std::move(onFinish));
        }
        return InstantPresentation::Play({_scope, [this, onFinish] { Play(onFinish); }});
    }

    Random _random;
    Scope _scope;
};

/// What is wrong with a cell of a board at rest, or nothing.
std::string_view FaultAt(const GameContext& game, IntVector2 cell) {
    // A cage and the fillings of eddings share a cell with the content they belong to, so they
    // must not count as a second content.
    const auto isProper = [](GameEntity entity) {
        return IsInLayer(entity, GameBoardEntityType::FieldContent) &&
               !IsContent(entity, FieldContentType::Cage) &&
               !IsContent(entity, FieldContentType::EddingsContent);
    };
    // Comes first because FindLive gives one entity, and the checks below look at no other content
    // of the cell.
    if (std::ranges::count_if(game.GetEntitiesWithPosition(cell), isProper) > 1) {
        return "two contents";
    }
    const GameEntity content = FindLive(game, cell, isProper);
    if (content.isMovable() && FindLive(game, cell, FieldContentType::Cage)) {
        return "a content that could fall out of its cage";
    }
    if (content.hasHealth() && content.health().value <= 0) {
        return "an obstacle without health";
    }
    if (content.hasParentEntity() && !content.parentEntity().Parent()) {
        return "a part without its parent";
    }
    // Each filling is worth one health, so eddings with two colours left must have a health of
    // two.
    if (CountsFor(content, MissionItemType::EddingsField) &&
        content.health().value != std::ssize(GetEddingsContent(game, content))) {
        return "eddings whose health is not their fillings";
    }
    return {};
}

bool CouldBeFilled(const GameContext& game, IntVector2 cell) {
    if (!NeedsItem(game, cell)) {
        return false;
    }
    // Just one cell above is looked at. A gap under another gap is found through the upper one,
    // while a cell under an obstacle that cannot move may stay empty.
    const std::optional<IntVector2> above = GetNeighbour(game, cell, Direction::Up);
    return !above || FindLive(game, *above, GameBoardEntityType::FieldContent).isMovable();
}

testing::AssertionResult IsSound(const HeadlessLevel& level, bool mustBeFull) {
    const GameContext& game = level.Game();
    const auto failure = [&] { return testing::AssertionFailure() << "\n" << PictureOf(game).ToText(); };
    using M = GameMatcher;
    // Marks that a chain, a preview, a hit or a fall sets and that must be gone again at rest.
    constexpr auto Leftovers = M::AnyOf(M::DestroyedBy, M::Destroyed, M::TargetPosition, M::Selected,
                                        M::Rotated, M::Highlighted, M::PositionsToDestroy, M::LinesToDestroy);
    if (!game.GetGroup(Leftovers).IsEmpty()) {
        return failure() << "something is left marked or moving";
    }
    // A board at rest without moves would leave the player stuck, unless the level has ended.
    if (!level.Result() && !HasAvailableMoves(game)) {
        return failure() << "there is neither a move nor a result";
    }
    for (GameEntity field : game.GetEntitiesWithGameBoardEntity(GameBoardEntityType::Field)) {
        const IntVector2 cell = field.position().value;
        const std::string_view fault =
            mustBeFull && CouldBeFilled(game, cell) ? "a gap" : FaultAt(game, cell);
        if (!fault.empty()) {
            return failure() << fault << " at " << testing::PrintToString(cell);
        }
    }
    return testing::AssertionSuccess();
}

/// As the booster bar decides it.
bool MayChooseBooster(const HeadlessLevel& level) {
    return !level.State().isGameBoardRefill() && CountPressedBoosters(level.State()) == 0 &&
           level.Game().GetGroup(GameMatcher::Selected).IsEmpty();
}

/// A chain or, one time in four, a booster.
void Act(HeadlessLevel& level, Random& random) {
    const GameBoardComponent board = level.Game().gameBoard();
    // The draw stands before the check, so it is used up on every call, whether or not a booster
    // is allowed.
    if (random.Range(0, 4) == 0 && MayChooseBooster(level)) {
        // None ends the range and is therefore never drawn.
        const auto booster = static_cast<BoosterType>(random.Range(0, static_cast<int>(BoosterType::None)));
        // Braces are evaluated from left to right, so the column is drawn before the row in every
        // build, which the replay test relies on.
        level.UseBooster(booster, {random.Range(0, board.columns), random.Range(0, board.rows)});
    } else {
        level.Chain(FindRandomChain(level.Game(), random, random.Range(ShortestChain, LongestChain)));
    }
}

/// An impatient player acts again before the board is at rest. Returns the moves made.
int PlayRandomLevel(std::uint64_t seed, bool impatient) {
    constexpr int Turns = 25;
    Random random(seed);
    const BoardPicture board = RandomBoard(random);
    SCOPED_TRACE(testing::Message() << "seed " << seed << "\n" << board.ToText());
    const auto grid = std::make_shared<GridConfig>(ToGridConfig(board, random.Range(2, ColorCount + 1)));
    // The level gets the same seed for its own draws, while random goes on to pick the actions.
    HeadlessLevel level(
        RandomGoals(random), grid, seed,
        impatient ? std::make_unique<UnevenPresentation>(seed) : std::make_unique<InstantPresentation>());
    level.Settle();
    for (int turn = 0; turn < Turns && !level.Result() && !testing::Test::HasFailure(); ++turn) {
        // Up to five actions follow one another with no Settle between them, so a later one can
        // meet a board still busy with an earlier one.
        for (int acts = impatient ? random.Range(1, 6) : 1; acts > 0; --acts) {
            Act(level, random);
        }
        level.Settle();
        // Cells that start empty below the top row wait for the first refill.
        EXPECT_TRUE(IsSound(level, /*mustBeFull=*/level.State().moves().value > 0)) << "after turn " << turn;
    }
    return level.State().moves().value;
}

class RandomPlay : public testing::TestWithParam<bool> {};

TEST_P(RandomPlay, TheBoardAlwaysComesToRestInGoodOrder) {
    constexpr std::uint64_t Levels = 100;
    const LogCapture log;

    int moves = 0;
    for (std::uint64_t seed = 0; seed < Levels && !HasFailure(); ++seed) {
        // Patient players get the even seeds and impatient ones the odd, so the two runs share no
        // seed.
        moves += PlayRandomLevel(2 * seed + GetParam(), GetParam());
    }

    EXPECT_GT(moves, 1000) << "too few moves were accepted for this to show anything";
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Players, RandomPlay, testing::Bool(),
                         [](const auto& player) { return player.param ? "Impatient" : "Patient"; });

TEST(Replay, ASeedGivesOneGameInEveryBuildOnAnyThreadAndAfterARestart) {
    const PictureRows board = {"? ?  ?  ?  ?",   //
                               "? ?~ FL ?~ ?",   //
                               "O ?  ?  ?  GN",  //
                               "? ?  ?  N  N",   //
                               "? BT ?  N  N"};
    const auto grid = std::make_shared<GridConfig>(ToGridConfig(BoardPicture::Parse(board), 4));
    const auto play = [](HeadlessLevel& level) {
        // Starts anew for each game, so that the same draws meet the level again after the
        // restart.
        Random random(5);
        level.Settle();
        for (int turn = 0; turn < 20; ++turn) {
            Act(level, random);
            level.Settle();
        }
        return PictureOf(level.Game()).ToText() + std::to_string(level.State().score().value);
    };
    const auto playTwice = [&] {
        HeadlessLevel level(EndlessLevel(), grid, 9);
        std::vector<std::string> games = {play(level)};
        level.Restart(9);
        games.push_back(play(level));
        return games;
    };

    // Runs at the same time as the call below, with the grid shared by both threads. Each thread
    // plays two games, so four have to match the record.
    auto elsewhere = std::async(std::launch::async, playTwice);

    // A recorded game: it changes only when a rule, or the order of the random draws, does.
    const std::string recorded =
        "g   r   y   p   y\n"
        "p   p   (p) y   g\n"
        "(g) r   g   g   GN\n"
        "g   p   g   p   r\n"
        "(y) r   g   (p) y-\n"
        "3525";
    EXPECT_THAT(playTwice(), testing::Each(recorded));
    EXPECT_THAT(elsewhere.get(), testing::Each(recorded));
}

}  // namespace
}  // namespace glintfall
