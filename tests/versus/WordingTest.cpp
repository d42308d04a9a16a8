/*
 * Pins the exact words a player reads after a versus match, in the match history and for a game's
 * age, and the level that a match is played on. The first three tests share a fixture whose terms
 * are built on its resources and whose clock is virtual, so an age does not depend on when the
 * test runs. Result, message and points are joined with bars into one string, so a failure shows
 * the parts together.
 */
#include <gtest/gtest.h>

#include "base/Enum.h"
#include "base/Resources.h"
#include "base/VirtualClock.h"
#include "player/LocalizedTerms.h"
#include "versus/history/MultiplayerHistoryItemViewModel.h"
#include "versus/match/VersusMatch.h"

namespace glintfall {
namespace {

// Neither id is 0, because the history cases use 0 for a missing opponent or winner.
constexpr int Me = 1;
constexpr int Ann = 2;

struct Wording : testing::Test {
    MultiplayerHistoryItemViewModel Item(const RandomOpponentResponse& game) const {
        return MultiplayerHistoryItemViewModel::Create(game, Me, terms, clock);
    }

    // Declared before the terms, which are constructed from it.
    Resources resources;
    LocalizedTerms terms{resources};
    VirtualClock clock;
};

TEST_F(Wording, TheResultIsToldFromThePlayersSide) {
    struct Case {
        MatchOutcome::Play play;
        int annsScore;
        const char* told;
    };
    // A third value of true turns moves into seconds, and a fourth puts the opponent's name in
    // place of "your opponent". A score of 0 for Ann means she has yet to play, so the result is
    // None and the points stay empty.
    const Case cases[] = {
        {{Me, 15}, 17, "Won|You made it in 15 moves.\n{0} needed 17 moves.|+20 points"},
        {{Me, 19, true}, 17, "Lost|You made it in 19 seconds.\n{0} needed 17 seconds.|-10 points"},
        {{Me, 17}, 17, "Draw|You both made it in 17 moves.|+/-0 points"},
        {{Me, 9}, 0, "None|You made it in 9 moves.\nNow it's up to your opponent.|"},
        {{Me, 9, false, true}, 0, "None|You made it in 9 moves.\nNow it's up to {0}.|"},
    };
    for (const Case& each : cases) {
        // The other player has called herself "{0}", which is a name like any other.
        const RandomOpponentGameData created = {
            .opponetName = "{0}", .opponentId = Ann, .scoreOpponent = each.annsScore};
        // The same match with the roles swapped: Ann's score now sits in `scoreCreator`, and the
        // told text must not change.
        const RandomOpponentGameData joined = {
            .playerName = "{0}", .opponentId = Me, .scoreCreator = each.annsScore};
        for (const RandomOpponentGameData& game : {created, joined}) {
            const MatchOutcome outcome = MatchOutcome::Of(game, each.play, terms);
            EXPECT_EQ(
                std::string(NameOf(outcome.result)) + "|" + outcome.statsText + "|" + outcome.pointsText,
                each.told);
        }
    }
}

TEST_F(Wording, TheHistoryTellsWinsDrawsAndAbortedGames) {
    struct Case {
        int creatorId, opponentId, wonId, scoreCreator, scoreOpponent;
        const char* type;
        const char* told;
    };
    // Scores are stored by role, so in the second row Ann's 8 comes first though the text starts
    // with "You needed 9". An empty type reads as moves.
    const Case cases[] = {
        {Me, Ann, Me, 8, 9, "moves", "Won|Won against Ann|You needed 8 moves, Ann needed 9."},
        {Ann, Me, Ann, 8, 9, "time", "Lost|Lost to Ann|You needed 9 seconds, Ann needed 8."},
        {Ann, Me, 0, 8, 8, "", "Draw|Draw with Ann|You both needed 8 moves."},
        {Ann, Me, Me, 2, 1, "", "Won|Won against Ann|Your opponent left the match unfinished."},
        {Me, Ann, Ann, 2, 1, "", "Lost|Lost to Ann|You left this match unfinished."},
        {Me, 0, 0, 8, 0, "", "Lost|Abandoned|You left this match unfinished."},
    };
    const auto user = [](int id) { return UserDataResponse{.id = id, .username = id == Ann ? "Ann" : "Me"}; };
    for (const Case& each : cases) {
        const auto item = Item({.creatorId = each.creatorId,
                                .opponentId = each.opponentId,
                                .creator = user(each.creatorId),
                                .opponent = user(each.opponentId),
                                .wonId = each.wonId,
                                .scoreCreator = each.scoreCreator,
                                .scoreOpponent = each.scoreOpponent,
                                .type = each.type});
        EXPECT_EQ(std::string(NameOf(item.Result)) + "|" + item.YouResult + "|" + item.ResultMessage,
                  each.told);
    }
}

TEST_F(Wording, AGamesAgeIsCountedInLocalTime) {
    // The offset changes 30 days back, on 31 January, so it is in force before the earliest game
    // below.
    clock.Jump(TimeSpan::FromDays(-30));
    clock.ChangeUtcOffset(TimeSpan::FromHours(2));
    clock.Jump(TimeSpan::FromDays(30));  // 2026-03-02T12:00:00Z
    // With two hours added, 14:05 reads 04:05 PM, and 22:30 on the 6th falls on the 7th. A date
    // that cannot be parsed gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-02T11:59:40Z", " min ago"},
        {"2026-03-02T11:59:20Z", "1 min ago"},
        {"2026-03-02T10:55:00Z", "1 h 05 min ago"},
        {"2026-02-27T14:05:00Z", "27 Feb 2026, 04:05 PM"},
        {"2026-02-06T22:30:00Z", "07 Feb 2026, 12:30 AM"},
        {"yesterday", ""},
    };
    for (const auto& [updatedAt, told] : cases) {
        EXPECT_EQ(Item({.updatedAt = updatedAt}).GameTime, told);
    }
}

// The fallback depends on the type: 12 for moves, 18 for time.
TEST(VersusLevel, FallsBackToTheFirstNoviceOne) {
    EXPECT_EQ(VersusMatch::LevelOf({.playerRank = "Expert", .mapId = 25, .type = "moves"}), 38);
    EXPECT_EQ(VersusMatch::LevelOf({.playerRank = "Wizard", .mapId = 3, .type = "moves"}), 12);
    EXPECT_EQ(VersusMatch::LevelOf({.playerRank = "Expert", .mapId = -1, .type = "time"}), 18);
}

}  // namespace
}  // namespace glintfall
