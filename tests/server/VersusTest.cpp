#include <limits>
#include <map>
#include <set>

#include <fmt/core.h>

#include "ServerFixture.h"
#include "base/Resources.h"
#include "board/LevelConfig.h"
#include "board/MultiplayerLevelsConfig.h"
#include "server/ServerTiers.h"
#include "versus/ranking/RankTiers.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServerVersus : public ServerFixture {
protected:
    Json History(const User& user, const std::string& body = "{}") {
        return Post(user, "v1/games/history", body).Ok();
    }

    /// "score, games won/games played"
    std::string Standing(const User& user) {
        const Json profile = Profile(user);
        return fmt::format("{}, {}/{}", profile["score"].AsInt(), profile["gamesWonCount"].AsInt(),
                           profile["gamesPlayedCount"].AsInt());
    }

    /// A game that Ann opens and Bob joins. A score of 0 is not posted.
    int Play(int annScore, int bobScore) {
        const int game = RandomGame(ann);
        EXPECT_EQ(RandomGame(bob), game);
        for (const auto& [user, score] : {std::pair(ann, annScore), std::pair(bob, bobScore)}) {
            Start(user, game).Ok();
            if (score != 0) {
                PostResult(user, game, score).Ok();
            }
        }
        return game;
    }

    const User ann = CreateUser("Ann");
    const User bob = CreateUser("Bob");
};

TEST_F(ServerVersus, ARandomRequestJoinsTheOldestOpenGameOfAnotherPlayer) {
    const User cat = CreateUser("Cat");
    Befriend(ann, cat);
    Challenge(ann, cat).Ok();
    const Json first = Post(ann, "v1/games").Ok();
    EXPECT_EQ(first["opponentId"].AsInt(), 0);
    EXPECT_FALSE(first.Has("opponent"));
    const int second = RandomGame(ann);
    EXPECT_NE(second, first["id"].AsInt());

    const Json joined = Post(bob, "v1/games").Ok();
    EXPECT_EQ(joined["id"].AsInt(), first["id"].AsInt());
    EXPECT_EQ(joined["creator"]["username"].AsString(), "Ann");
    EXPECT_EQ(joined["opponent"]["username"].AsString(), "Bob");
    EXPECT_EQ(RandomGame(cat), second);
    EXPECT_EQ(Post(cat, "v1/games").Ok()["creatorId"].AsInt(), cat.id);
}

TEST_F(ServerVersus, AChallengeStaysOpenUntilBothHavePostedOnce) {
    Befriend(ann, bob);
    const int game = Challenge(ann, bob).Ok()["id"].AsInt();
    EXPECT_EQ(Start(ann, game).Ok()["startTimeCreator"].AsString(), "2026-03-02T12:00:00Z");
    const Json posted = PostResult(ann, game, 17).Ok();
    EXPECT_EQ(posted["stateCreator"].AsInt(), 3);
    EXPECT_EQ(posted["scoreOpponent"].AsInt(), 0);
    EXPECT_FALSE(posted["completed"].AsBool());
    EXPECT_EQ(Get(bob, "v1/games").body, "[" + posted.Dump() + "]");
    EXPECT_EQ(Challenge(ann, bob).Outcome(), "409 game_already_open");
    EXPECT_EQ(Challenge(bob, ann).Outcome(), "409 game_already_open");
    EXPECT_EQ(PostResult(ann, game, 5).Outcome(), "409 result_already_posted");
    EXPECT_EQ(Start(ann, game).Outcome(), "409 result_already_posted");

    // Somebody who gave up is still offered the challenge.
    EXPECT_NE(Start(bob, game).Ok()["stateOpponent"].AsInt(), 3);
    Start(bob, game).Ok();
    const Json finished = PostResult(bob, game, 15).Ok();
    EXPECT_EQ(finished["stateOpponent"].AsInt(), 3);
    EXPECT_EQ(finished["scoreCreator"].AsInt(), 17);
    EXPECT_EQ(PostResult(bob, game, 15).Outcome(), "409 result_already_posted");
    EXPECT_EQ(Standing(bob), "20, 1/1");
    EXPECT_THAT(Ids(Get(bob, "v1/games").Ok()), IsEmpty());
    EXPECT_EQ(Challenge(bob, ann).Outcome(), "200");
}

TEST_F(ServerVersus, TheLowerScoreWinsAndAfterThreeDaysWhoeverPosted) {
    const struct {
        const char* name;
        std::pair<int, int> posted;
        std::pair<int, int> shown;
        std::pair<int, int> wonAndLost;
        const char* annStanding;
        const char* bobStanding;
    } games[] = {
        {"the loser does not go below 0", {15, 17}, {15, 17}, {ann.id, bob.id}, "20, 1/1", "0, 0/1"},
        {"the opponent wins", {19, 17}, {19, 17}, {bob.id, ann.id}, "10, 1/2", "20, 1/2"},
        {"a draw", {17, 17}, {17, 17}, {0, 0}, "10, 1/3", "20, 1/3"},
        {"the opponent aborts", {30, 0}, {1, 2}, {ann.id, bob.id}, "30, 2/4", "10, 1/4"},
        {"the creator aborts", {0, 30}, {2, 1}, {bob.id, ann.id}, "20, 2/5", "30, 2/5"},
        {"both abort", {0, 0}, {1, 2}, {0, 0}, "20, 2/5", "30, 2/5"},
    };
    for (const auto& expected : games) {
        SCOPED_TRACE(expected.name);
        Play(expected.posted.first, expected.posted.second);
        server->Jump(TimeSpan::FromDays(3));

        const Json game = History(bob).Items().at(0);
        EXPECT_TRUE(game["completed"].AsBool());
        EXPECT_EQ(game["autoCompleted"].AsBool(), expected.posted != expected.shown);
        EXPECT_EQ(std::pair(game["scoreCreator"].AsInt(), game["scoreOpponent"].AsInt()), expected.shown);
        EXPECT_EQ(std::pair(game["wonId"].AsInt(), game["lostId"].AsInt()), expected.wonAndLost);
        EXPECT_EQ(Standing(ann), expected.annStanding);
        EXPECT_EQ(Standing(bob), expected.bobStanding);
    }
}

TEST_F(ServerVersus, AGameThatNobodyJoinsClosesAfterThreeDaysAtNoCost) {
    SetScore(ann, 50);
    const int id = RandomGame(ann);
    server->Jump(TimeSpan::FromDays(3) - TimeSpan::FromSeconds(1));
    EXPECT_THAT(Ids(Get(ann, "v1/games").Ok()), ElementsAre(id));

    server->Jump(TimeSpan::FromDays(2));
    EXPECT_EQ(PostResult(ann, id, 10).Outcome(), "409 game_closed");
    EXPECT_NE(RandomGame(bob), id);
    const Json game = History(ann).Items().at(0);
    EXPECT_TRUE(game["completed"].AsBool());
    EXPECT_EQ(game["opponentId"].AsInt(), 0);
    EXPECT_EQ(game["updatedAt"].AsString(), "2026-03-05T12:00:00Z");
    EXPECT_EQ(Standing(ann), "50, 0/0");
    EXPECT_THAT(Notifications(ann), ElementsAre("result"));
}

TEST_F(ServerVersus, TheHistoryIsNewestFirstAndCanBeNarrowedToOneFriend) {
    const User cat = CreateUser("Cat");
    Befriend(ann, cat);
    const int withCat = Challenge(cat, ann).Ok()["id"].AsInt();
    const int withBob = Play(10, 12);
    server->Jump(TimeSpan::FromMinutes(1));
    PostResult(ann, withCat, 9).Ok();

    EXPECT_THAT(Ids(History(ann)), ElementsAre(withCat, withBob));
    EXPECT_THAT(Ids(History(ann, FriendBody(bob))), ElementsAre(withBob));
    EXPECT_THAT(Ids(History(ann, FriendBody(cat))), ElementsAre(withCat));
    EXPECT_THAT(Ids(History(bob, FriendBody(cat))), IsEmpty());
}

TEST_F(ServerVersus, TheTierFollowsTheScoreButAGameKeepsItsCreators) {
    SetScore(ann, 380);
    Befriend(ann, bob);
    const int madeAsNovice = Challenge(ann, bob).Ok()["id"].AsInt();
    Play(10, 12);
    EXPECT_EQ(Profile(ann)["level"].AsString(), "Greenhorn");
    EXPECT_EQ(Start(bob, madeAsNovice).Ok()["creator"]["level"].AsString(), "Novice");

    Play(12, 10);
    EXPECT_EQ(Profile(ann)["level"].AsString(), "Novice");
    EXPECT_EQ(Profile(ann)["topLevel"].AsString(), "Greenhorn");
}

TEST_F(ServerVersus, EachTierBeginsAtItsScoreAndDealsTimeGamesOnTimedLevelsOnly) {
    const std::set<int> timedLevels = {10, 11, 18, 47, 55, 56, 64,  65,  69, 70,
                                       72, 85, 86, 95, 97, 98, 103, 109, 115};
    const struct {
        int minScore;
        std::string name;
        std::vector<int> timeLevels;
    } tiers[] = {
        {0, "Novice", {18, 10, 11, 14, 16, 18, 10, 11, 14, 16, 18, 10, 11, 14, 16, 18, 10, 11, 14, 16}},
        {400, "Greenhorn", {26, 34, 16, 11, 16, 26, 34, 16, 14, 11, 18, 10, 11, 14, 16, 18, 10, 11, 14, 16}},
        {1200, "Expert", {26, 34, 16, 47, 55, 26, 34, 16, 47, 55, 26, 34, 16, 14, 11, 26, 34, 16, 14, 11}},
        {2000, "Master", {18, 10, 11, 14, 16, 18, 10, 11, 14, 16, 26, 34, 16, 47, 55, 26, 34, 16, 47, 55}},
        {3000, "Grand Master", {55, 56, 47, 36, 34, 55, 56, 47, 36, 34,
                                26, 34, 16, 47, 55, 26, 64, 16, 47, 55}},
        {5000, "Legend", {62, 65, 69, 70, 72, 62, 65, 69, 70, 72, 26, 34, 16, 47, 55, 26, 34, 16, 47, 55}},
        {8000, "Divine", {82, 103, 109, 97, 98, 82, 103, 109, 97, 98,
                          26, 34,  16,  47, 55, 26, 34,  16,  47, 55}},
        {12000, "Splasher", {85, 86, 95, 97, 115, 85, 86, 95, 97, 115,
                             26, 34, 16, 47, 55,  26, 34, 16, 47, 55}},
    };
    std::string tierBelow = "Novice";
    for (const auto& [minScore, name, timeLevels] : tiers) {
        SetScore(ann, std::max(0, minScore - 1));
        EXPECT_EQ(Profile(ann)["level"].AsString(), std::exchange(tierBelow, name));
        SetScore(ann, minScore);

        std::map<std::string, std::set<int>> dealt;
        for (int count = 0; count < 100; ++count) {
            const Json game = Post(ann, "v1/games").Ok();
            ASSERT_EQ(game["creator"]["level"].AsString(), name);
            dealt[game["type"].AsString()].insert(timeLevels.at(game["mapId"].AsInt()));
        }
        EXPECT_THAT(dealt["time"], testing::IsSubsetOf(timedLevels)) << name;
        EXPECT_GT(dealt["time"].size(), 1u) << name;
        EXPECT_GT(dealt["moves"].size(), 1u) << name;
    }
}

// The server keeps its own copy of the game's tiers and of which of its levels are timed.
TEST(ServerTiers, AgreeWithTheGamesRanksAndTimedLevels) {
    const Resources resources;
    ASSERT_EQ(ServerTiers.size(), RanksNames.size());
    for (size_t index = 0; index < ServerTiers.size(); ++index) {
        const ServerTier& tier = ServerTiers[index];
        const RankTier& rank = RanksNames[index];
        EXPECT_EQ(tier.name, rank.name);
        EXPECT_EQ(tier.minScore, rank.minimum) << tier.name;
        EXPECT_EQ(tier.maxScore,
                  rank.maximum == RankTier::OpenEnded ? std::numeric_limits<int>::max() : rank.maximum)
            << tier.name;
        for (int map = 0; map < std::ssize(tier.timedMaps); ++map) {
            const int level = MultiplayerLevelsConfig::GetLevel(tier.name, map, "time");
            const bool timed = LevelConfig::Load(resources, level).gameMode != GameMode::MovesLevel;
            EXPECT_EQ(tier.timedMaps[map] == 'T', timed)
                << tier.name << ", map " << map << ": level " << level;
        }
    }
}

TEST_F(ServerVersus, TheTopListAndThePlaceAgreeWithinATier) {
    const User cat = CreateUser("Cat");
    const User legend = CreateUser("Legend");
    SetScore(ann, 3000);
    SetScore(bob, 4999);
    SetScore(cat, 3000);
    SetScore(legend, 5000);

    EXPECT_THAT(Ids(Get(ann, "v1/statistics/toplist?rank=Grand%20Master").Ok()),
                ElementsAre(bob.id, ann.id, cat.id));
    EXPECT_EQ(Get(ann, "v1/statistics/toplist?rank=Novice").body, "[]");
    for (const auto& [user, place] : {std::pair(bob, 1), {ann, 2}, {cat, 3}, {legend, 1}}) {
        EXPECT_EQ(Get(user, "v1/statistics/rank").Ok()["rank"].AsInt(), place);
    }
}

}  // namespace
}  // namespace glintfall
