/*
 * Checks the tools that judge a level by letting a bot play it. The bot's choice of chains is
 * measured over many trials, PlayAll must give equal runs for equal seeds, and Rating turns such
 * runs into wins, scores and a proposed limit. ParseLevelList, which reads lists of level numbers,
 * is tested at the end.
 */
#include <gmock/gmock.h>

#include "playtest/Bot.h"
#include "playtest/Playtest.h"
#include "playtest/Rating.h"
#include "support/chain/PictureLevel.h"

namespace glintfall {
namespace {

TEST(Bot, MostlyButNotAlwaysEndsItsChainWhereTheGoalsAreServed) {
    struct Case {
        std::string name;
        std::vector<MissionItemConfig> goals;
        PictureRows board;
        /// The best chains end in this row.
        int row;
    };
    const Case cases[] = {
        {"a wanted colour before a longer chain",
         {{.amount = 9, .color = GridItemColor::Yellow}},
         {"r r r r r r r", "y y y y y y _"},
         1},
        {"the chain beside a box", {{1, "box"}}, {"r r r r r r r", "y y y y y y _", "B _ _ _ _ _ _"}, 1},
        {"the colour that a box asks for", {{1, "boxc"}}, {"r r r r r r r", "y y y y y y By"}, 1},
        {"the drops under water", {{1, "water"}}, {"r r r r r r W", "y y y y y y y", "_ _ _ _ _ _ g!"}, 1},
        {"a line drop aimed at a pot", {{1, "pot"}}, {"r r r r r r r", "y y y- y y y P"}, 1},
    };
    constexpr int Trials = 1000;
    // The board is set up once and no chain is played on it, so differences between trials come
    // from the bot itself. A trial counts when the last cell of the chain lies in the expected
    // row.
    const auto timesServed = [](const Case& test, const std::vector<MissionItemConfig>& goals) {
        PictureLevel level(test.board, {.level = EndlessLevel(goals)});
        Bot bot(1);
        int served = 0;
        for (int trial = 0; trial < Trials; ++trial) {
            served += bot.ChooseChain(level.GetContexts()).back().y == test.row ? 1 : 0;
        }
        return served;
    };
    // With nothing to gain there, the shorter row is taken only by oversight.
    const int byTheWay = timesServed(cases[0], {{.amount = 9, .color = GridItemColor::Purple}});
    for (const Case& test : cases) {
        const int served = timesServed(test, test.goals);
        // Of 1000 trials, more than 500 must serve the goal, and over 100 more than with the
        // unrelated purple goal. Fewer than 1000 shows that the bot also errs.
        EXPECT_GT(served, Trials / 2) << test.name;
        EXPECT_GT(served, byTheWay + Trials / 10) << test.name;
        EXPECT_LT(served, Trials) << test.name;
    }
}

TEST(Playtest, GivesTheSameRunsOnAnyNumberOfThreads) {
    const std::vector levels{CampaignLevel::Load(Resources(), 1)};
    const auto scores = [&](uint64_t seed, int threads) {
        const auto runs = PlayAll(levels, {.runs = 30, .seed = seed, .threads = threads});
        std::vector<int> result;
        for (const BotRun& run : runs.front()) {
            result.push_back(run.score);
        }
        return result;
    };
    const std::vector<int> alone = scores(1, 1);
    // The runs must come back in the same order too, as the lists are compared item by item.
    EXPECT_EQ(scores(1, 3), alone);
    EXPECT_NE(scores(2, 3), alone);
}

TEST(Rating, ALimitProposedFromUnlimitedRunsHoldsUnderTheRealRules) {
    constexpr int MovesLevel = 5;
    constexpr int TimedLevel = 10;
    for (const int number : {MovesLevel, TimedLevel}) {
        const CampaignLevel level = CampaignLevel::Load(Resources(), number);
        const PlaytestOptions options{.runs = 12};
        const Rating proposed = Rating::Tuned(level, PlayAll({level.WithoutLimit()}, options).front(), 50);
        // Some of the 12 runs must win and some must fail, or the equal number of wins expected
        // below would prove little.
        ASSERT_GT(proposed.wins, 0);
        ASSERT_LT(proposed.wins, options.runs);

        const std::vector<BotRun> runs = PlayAll({proposed.level}, options).front();
        EXPECT_EQ(std::ranges::count_if(runs, &BotRun::Won), proposed.wins) << number;
        EXPECT_NEAR(Rating::Of(proposed.level, runs).scores.upper, proposed.level.config.setAllStars, 25);
    }
}

TEST(Rating, CountsTheBonusAndTheBuckets) {
    CampaignLevel level{.config = {.gameMode = GameMode::MovesLevel, .moves = 20, .setAllStars = 9000}};
    const std::vector<BotRun> runs = {{LevelResult::Won, 17, 4500}, {LevelResult::NoMoreMoves, 3, 100}};
    Rating rating = Rating::Of(level, runs);
    EXPECT_EQ(rating.PassPercent(), 50);
    EXPECT_EQ(rating.deadEnds, 1);
    // Three of the 20 moves are left and add 3000 to the 4500. The bucket marks for 9000 are 3000,
    // 7200 and 9000, so 7500 fills two.
    EXPECT_EQ(rating.scores.median, 7500);
    EXPECT_THAT(rating.winsByBuckets, testing::ElementsAre(0, 0, 1, 0));

    // 17 moves leave 17.5 of 60 seconds: eight steps of the count.
    level.config.gameMode = GameMode::TimeLevel;
    level.config.moves = 60;
    EXPECT_EQ(Rating::Of(level, runs).scores.median, 4500 + 1370);
}

TEST(LevelList, NamesNumbersAndRanges) {
    // A range includes both its ends. It needs them in rising order, and numbers start at 1.
    EXPECT_THAT(ParseLevelList("3-5,9"), testing::ElementsAre(3, 4, 5, 9));
    for (const char* list : {"", "0", "5-3", "1-", "-4", "one"}) {
        EXPECT_THROW(ParseLevelList(list), std::invalid_argument) << list;
    }
}

}  // namespace
}  // namespace glintfall
