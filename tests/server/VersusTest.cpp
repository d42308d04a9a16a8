#include <limits>
#include <map>
#include <set>

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>

#include "ServerFixture.h"
#include "base/Resources.h"
#include "base/Text.h"
#include "base/VirtualClock.h"
#include "board/LevelConfig.h"
#include "board/MultiplayerLevelsConfig.h"
#include "player/LocalizedTerms.h"
#include "player/records/Record.h"
#include "player/records/ServerReplies.h"
#include "server/ServerTiers.h"
#include "support/server/FirstVersion.h"
#include "versus/history/MultiplayerHistoryItemViewModel.h"
#include "versus/ranking/RankTiers.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Hour = 3600;
constexpr int Days = 24 * Hour;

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

    /// The game's row in the player's history, as the game shows it: "Won against Bob | Your opponent left…"
    std::string Told(const User& user, const Json& game) const {
        const auto item = MultiplayerHistoryItemViewModel::Create(ReadRecord<RandomOpponentResponse>(game),
                                                                  user.id, terms, clock);
        return item.YouResult + " | " + item.ResultMessage;
    }

    /// "2026-03-02T12:10:00Z" for 600
    static std::string At(int seconds) {
        return (VirtualClock::DefaultStart() + TimeSpan::FromSeconds(seconds)).ToIso() + "Z";
    }

    /// Moves the server's clock to that many seconds after the fixture's start.
    void MoveTo(int seconds) {
        server->Jump(VirtualClock::DefaultStart() + TimeSpan::FromSeconds(seconds) - server->Now());
    }

    /// As the server has it by now, which a request of no player brings up to date: a player's request would
    /// also tell the server that the player is back.
    bool IsClosed(int game) {
        Get({}, "ping").Ok();
        SQLite::Database stored(databaseFile.string());
        return stored.execAndGet(fmt::format("SELECT completed FROM games WHERE id = {}", game)).getInt() !=
               0;
    }

    /// Plays "SECOND creator|opponent joins|starts|posts|looks [OUTCOME]" and checks "SECOND still open",
    /// each second counted from `start`, and returns the last. A friend does not join, but starts; a player
    /// who looks asks for their profile alone. The outcome is "200" unless given: "409 game_closed".
    int PlayTurns(std::string_view events, int start, const User& creator, const User& opponent, int game) {
        int last = 0;
        for (const std::string_view event : Split(events, ";")) {
            SCOPED_TRACE(event);
            const std::vector<std::string_view> words = Split(event);
            last = *ParseInt(words.at(0));
            MoveTo(start + last);
            const User& user = words.at(1) == "creator" ? creator : opponent;
            if (words.at(1) == "still") {
                EXPECT_FALSE(IsClosed(game));
            } else if (words.at(2) == "joins") {
                EXPECT_EQ(RandomGame(user), game);
            } else if (words.at(2) == "looks") {
                Profile(user);
            } else {
                const WireReply reply =
                    words.at(2) == "starts" ? Start(user, game) : PostResult(user, game, 12);
                const std::string outcome =
                    words.size() > 3 ? fmt::format("{} {}", words[3], words.at(4)) : "200";
                EXPECT_EQ(reply.Outcome(), outcome);
            }
        }
        return last;
    }

    enum Kind { Random, AChallenge };
    /// Two new players and a game of theirs, made at `start`.
    struct Match {
        int start = 0;
        User creator;
        User opponent;
        int game = 0;
    };

    /// For each case of a table: a match four days after the last, or later if the case took longer, when all
    /// of its games have closed.
    Match NextMatch(Kind kind) {
        const int now = static_cast<int>((server->Now() - VirtualClock::DefaultStart()).TotalSeconds());
        _lastMatchStart = std::max(_lastMatchStart + 4 * Days, now);
        MoveTo(_lastMatchStart);
        const int day = _lastMatchStart / Days;
        Match match{.start = _lastMatchStart,
                    .creator = CreateUser(fmt::format("Creator {}", day)),
                    .opponent = CreateUser(fmt::format("Opponent {}", day))};
        if (kind == AChallenge) {
            Befriend(match.creator, match.opponent);
            match.game = Challenge(match.creator, match.opponent).Ok()["id"].AsInt();
        } else {
            match.game = RandomGame(match.creator);
        }
        return match;
    }

    int PlayTurns(std::string_view events, const Match& match) {
        return PlayTurns(events, match.start, match.creator, match.opponent, match.game);
    }

    /// Checks that the match's game is open a second before `closedAt`, unless the last event, at `lastAt`,
    /// came later, and closed at it, both counted from the match's start. Returns it as the creator's
    /// history shows it.
    Json ExpectClosedAt(const Match& match, int lastAt, int closedAt) {
        if (lastAt < closedAt) {
            MoveTo(match.start + closedAt - 1);
            EXPECT_FALSE(IsClosed(match.game));
            MoveTo(match.start + closedAt);
        }
        const Json closed = History(match.creator).Items().at(0);
        EXPECT_EQ(closed["id"].AsInt(), match.game);
        EXPECT_TRUE(closed["completed"].AsBool());
        EXPECT_EQ(closed["updatedAt"].AsString(), At(match.start + closedAt));
        return closed;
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
    const Resources resources;
    const LocalizedTerms terms{resources};
    const VirtualClock clock;

private:
    int _lastMatchStart = 0;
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

    // A turn is played once, so who gave up has had it.
    EXPECT_EQ(Start(bob, game).Ok()["stateOpponent"].AsInt(), 2);
    EXPECT_EQ(Start(bob, game).Outcome(), "409 game_closed");
    const Json finished = PostResult(bob, game, 15).Ok();
    EXPECT_EQ(finished["stateOpponent"].AsInt(), 3);
    EXPECT_EQ(finished["scoreCreator"].AsInt(), 17);
    EXPECT_EQ(PostResult(bob, game, 15).Outcome(), "409 result_already_posted");
    EXPECT_EQ(Standing(bob), "20, 1/1");
    EXPECT_THAT(Ids(Get(bob, "v1/games").Ok()), IsEmpty());
    EXPECT_EQ(Challenge(bob, ann).Outcome(), "200");
}

TEST_F(ServerVersus, TheLowerScoreWinsAndAGameLeftUnfinishedGoesToWhoeverPosted) {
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

// Nothing is posted when a player gives up or closes the game, so a seat that has joined or started leaves
// 10 minutes after it joined or last started. The game closes once no seat is left in its turn.
TEST_F(ServerVersus, ASeatThatIsLeftClosesTheGameAfterTenMinutesOnceNoOtherTurnIsUnderWay) {
    struct Case {
        const char* name;
        Kind kind;
        /// After the creator has opened the game at 0, which joins it.
        const char* events;
        /// The game's last change; it is open a second before.
        int closedAt;
        /// "creator", "opponent" or "both"
        std::string left;
        /// "creator +20", "opponent +20", "opponent without points" or "nobody"
        std::string won;
    };
    const Case cases[] = {
        {"the opponent leaves in the count-down after the creator posted", Random,
         "0 creator starts; 60 creator posts; 120 opponent joins", 720, "opponent", "creator +20"},
        {"the opponent leaves mid-level after the creator posted", Random,
         "0 creator starts; 60 creator posts; 120 opponent joins; 125 opponent starts", 725, "opponent",
         "creator +20"},
        {"the creator leaves in the count-down, and nobody joins", Random, "", 600, "creator", "nobody"},
        {"the creator leaves mid-level, and nobody joins", Random, "5 creator starts", 605, "creator",
         "nobody"},
        {"the creator leaves mid-level after the opponent posted", Random,
         "0 creator starts; 30 opponent joins; 35 opponent starts; 200 opponent posts", 600, "creator",
         "opponent +20"},
        {"the creator leaves, and the opponent posts within its own 10 minutes", Random,
         "0 creator starts; 300 opponent joins; 305 opponent starts; 700 still open; 880 opponent posts", 880,
         "creator", "opponent +20"},
        {"both leave", Random, "60 opponent joins; 65 opponent starts", 665, "both", "nobody"},
        {"the creator leaves in the count-down, and the friend never taps", AChallenge, "", 600, "creator",
         "opponent without points"},
        {"the creator leaves mid-level, and the friend never taps", AChallenge, "10 creator starts", 610,
         "creator", "opponent without points"},
        {"the friend leaves mid-level an hour after the creator posted", AChallenge,
         "0 creator starts; 60 creator posts; 3600 opponent starts", 4200, "opponent", "creator +20"},
        {"the friend gives up in the count-down, before any request, so three days count", AChallenge,
         "0 creator starts; 60 creator posts", 3 * Days, "opponent", "creator +20"},
        {"the creator leaves, and the friend posts within its own 10 minutes", AChallenge,
         "0 creator starts; 300 opponent starts; 650 still open; 700 opponent posts", 700, "creator",
         "opponent +20"},
        {"both leave a challenge", AChallenge, "0 creator starts; 120 opponent starts", 720, "both",
         "nobody"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Match match = NextMatch(each.kind);
        const auto& [start, creator, opponent, game] = match;
        const Json closed = ExpectClosedAt(match, PlayTurns(each.events, match), each.closedAt);
        EXPECT_TRUE(closed["autoCompleted"].AsBool());
        const bool creatorWon = each.won.starts_with("creator");
        const User& winner = creatorWon ? creator : opponent;
        const User& loser = creatorWon ? opponent : creator;
        EXPECT_EQ(std::pair(closed["wonId"].AsInt(), closed["lostId"].AsInt()),
                  each.won == "nobody" ? std::pair(0, 0) : std::pair(winner.id, loser.id));
        const bool pointsMove = each.won.ends_with("+20");
        const bool counted = each.won != "nobody";
        EXPECT_EQ(Standing(winner), pointsMove ? "20, 1/1" : counted ? "0, 1/1" : "0, 0/0");
        EXPECT_EQ(Standing(loser), counted ? "0, 0/1" : "0, 0/0");

        // Only the winner is told that the other left.
        const auto told = [&](std::string_view seat) {
            return each.left == seat || each.left == "both" ? "You left this match unfinished."
                                                            : "Your opponent left the match unfinished.";
        };
        EXPECT_THAT(Told(creator, closed), testing::EndsWith(told("creator")));
        if (closed["opponentId"].AsInt() != 0) {
            EXPECT_THAT(Told(opponent, History(opponent).Items().at(0)), testing::EndsWith(told("opponent")));
        } else {
            EXPECT_EQ(each.won, "nobody");
        }
    }
}

TEST_F(ServerVersus, ATurnCountsToItsLastSecondAndASeatThatLeftIsRefusedWhileTheOtherPlays) {
    const struct {
        const char* name;
        const char* creatorEvents;
        int postAt;
        const char* outcome;
    } cases[] = {
        {"started, and posts in the last second", "0 creator starts", 599, "200"},
        {"started, and posts as the turn ends", "0 creator starts", 600, "409 game_closed"},
        {"started twice, which leaves the turn where the first start began it",
         "0 creator starts; 500 creator starts 409 game_closed", 600, "409 game_closed"},
        {"gave up in the count-down", "", 600, "409 game_closed"},
    };
    for (const auto& [name, creatorEvents, postAt, outcome] : cases) {
        SCOPED_TRACE(name);
        const Match match = NextMatch(Random);
        const auto& [start, creator, opponent, game] = match;
        PlayTurns(creatorEvents, match);
        // In its turn until 10 minutes after 300, which keeps the game open.
        PlayTurns("300 opponent joins", start, creator, opponent, game);

        MoveTo(start + postAt);
        EXPECT_EQ(PostResult(creator, game, 12).Outcome(), outcome);
        if (std::string_view(outcome) != "200") {
            EXPECT_EQ(Start(creator, game).Outcome(), outcome);
            EXPECT_FALSE(IsClosed(game));
            PlayTurns(fmt::format("{} opponent posts", postAt + 1), start, creator, opponent, game);
            EXPECT_EQ(History(creator).Items().at(0)["wonId"].AsInt(), opponent.id);
        }
    }
}

// A player who gave up may not play the level again for a better result, nor replace with a replay a result
// that an outage held back. The refused start changes nothing: the turn runs on from the first start.
TEST_F(ServerVersus, ASeatStartsItsTurnOnce) {
    const struct {
        const char* name;
        Kind kind;
        const char* events;
    } cases[] = {
        {"the creator of a random game", Random,
         "0 creator starts; 100 creator starts 409 game_closed; 599 creator posts"},
        {"a random opponent", Random,
         "0 creator starts; 60 creator posts; 120 opponent joins; 125 opponent starts; "
         "300 opponent starts 409 game_closed; 724 opponent posts"},
        {"the creator of a challenge", AChallenge,
         "0 creator starts; 5 creator starts 409 game_closed; 500 creator posts"},
        {"a friend", AChallenge,
         "0 creator starts; 60 creator posts; 3600 opponent starts; 3700 opponent starts 409 game_closed; "
         "4199 opponent posts"},
        {"a friend whose turn ran out", AChallenge,
         "0 creator starts; 60 creator posts; 3600 opponent starts; 4200 opponent starts 409 game_closed"},
        {"a player after the game closed", Random,
         "0 creator starts; 60 creator posts; 120 opponent joins; 125 opponent starts; "
         "720 creator starts 409 result_already_posted; 724 still open; 726 opponent starts 409 game_closed"},
    };
    for (const auto& [name, kind, events] : cases) {
        SCOPED_TRACE(name);
        PlayTurns(events, NextMatch(kind));
    }
}

// A turn that was under way when the server stopped may have a result that the outage held back, which the
// game sends once it reaches the server again. So the turn waits for its player and runs on for 10 minutes
// from their first request, whatever it is, but never past the game's three days.
TEST_F(ServerVersus, ATurnThatAnOutageCutRunsOnForTenMinutesFromItsPlayersReturn) {
    struct Case {
        const char* name;
        Kind kind;
        /// Counted from the game's making, at which the creator joins it.
        const char* before;
        int stopsAt;
        int downFor;
        /// Counted from the restart. No other request of these players comes.
        const char* after;
        /// The game's last change, counted from its making; it is open a second before.
        int closedAt;
        /// "creator +20", "opponent +20", "a draw" or "nobody"
        std::string won;
    };
    const Case cases[] = {
        {"the creator, mid-level, back 5 minutes after an hour", Random, "0 creator starts", 300, Hour,
         "300 creator starts 409 game_closed; 301 creator posts; 302 opponent joins; 303 opponent starts; "
         "400 opponent posts",
         300 + Hour + 400, "a draw"},
        {"the creator, mid-level, whose 10 minutes run from the return", Random, "0 creator starts", 300,
         Hour, "300 creator looks; 899 still open; 900 creator posts 409 game_closed", 300 + Hour + 900,
         "nobody"},
        {"the creator, mid-level, back 2 hours after a day", Random, "0 creator starts", 300, Days,
         "7200 creator posts; 7201 opponent joins; 7202 opponent starts; 7300 opponent posts",
         300 + Days + 7300, "a draw"},
        {"the creator, mid-level, back 2 days after a day, past the three days", Random, "0 creator starts",
         300, Days, "172800 creator posts 409 game_closed", 3 * Days, "nobody"},
        {"the creator, mid-level, back 5 minutes after four days", Random, "0 creator starts", 300, 4 * Days,
         "300 creator posts 409 game_closed", 3 * Days, "nobody"},
        {"the creator, in the count-down, never back", Random, "", 300, Hour, "", 3 * Days, "nobody"},
        {"a random opponent, in the count-down, back 2 hours after an hour", Random,
         "0 creator starts; 60 creator posts; 120 opponent joins", 200, Hour,
         "7200 opponent starts; 7300 opponent posts", 200 + Hour + 7300, "a draw"},
        {"a random opponent, mid-level, never back", Random,
         "0 creator starts; 60 creator posts; 120 opponent joins; 125 opponent starts", 200, Hour, "",
         3 * Days, "creator +20"},
        {"a friend, mid-level, back 12 minutes after a night", AChallenge,
         "0 creator starts; 60 creator posts; 120 opponent starts", 240, 10 * Hour, "720 opponent posts",
         240 + 10 * Hour + 720, "a draw"},
        {"a friend, mid-level, who only looks 2 hours after an hour", AChallenge,
         "0 creator starts; 60 creator posts; 120 opponent starts", 240, Hour,
         "7200 opponent looks; 7799 still open; 7800 opponent posts 409 game_closed", 240 + Hour + 7800,
         "creator +20"},
        {"a friend, mid-level, back 2 days after a day, past the three days", AChallenge,
         "0 creator starts; 60 creator posts; 120 opponent starts", 240, Days,
         "172800 opponent posts 409 game_closed", 3 * Days, "creator +20"},
        {"a friend, mid-level, back 5 minutes after four days", AChallenge,
         "0 creator starts; 60 creator posts; 120 opponent starts", 240, 4 * Days,
         "300 opponent posts 409 game_closed", 3 * Days, "creator +20"},
        {"the creator of a challenge, in the count-down, back 2 hours after an hour", AChallenge, "", 300,
         Hour, "7200 creator starts; 7300 creator posts; 7400 opponent starts; 7500 opponent posts",
         300 + Hour + 7500, "a draw"},
        {"a friend who has not tapped, whose three days an outage does not lengthen", AChallenge,
         "0 creator starts; 60 creator posts", 240, 4 * Days, "300 opponent starts 409 game_closed", 3 * Days,
         "creator +20"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Match match = NextMatch(each.kind);
        const auto& [start, creator, opponent, game] = match;
        PlayTurns(each.before, match);
        MoveTo(start + each.stopsAt);
        Restart(TimeSpan::FromSeconds(each.downFor));
        const int restartedAt = start + each.stopsAt + each.downFor;
        const int lastAt = restartedAt - start + PlayTurns(each.after, restartedAt, creator, opponent, game);
        const Json closed = ExpectClosedAt(match, lastAt, each.closedAt);
        EXPECT_EQ(closed["autoCompleted"].AsBool(), each.won != "a draw");
        const bool creatorWon = each.won.starts_with("creator");
        const User& winner = creatorWon ? creator : opponent;
        const User& loser = creatorWon ? opponent : creator;
        const bool wonByOne = each.won.ends_with("+20");
        EXPECT_EQ(closed["wonId"].AsInt(), wonByOne ? winner.id : 0);
        const char* unplayed = each.won == "a draw" ? "0, 0/1" : "0, 0/0";
        EXPECT_EQ(Standing(winner), wonByOne ? "20, 1/1" : unplayed);
        EXPECT_EQ(Standing(loser), wonByOne ? "0, 0/1" : unplayed);
    }
}

TEST_F(ServerVersus, ATurnGivenUpBeforeAQuietHourAndAnOutageClosedAsItEnded) {
    const int given = RandomGame(ann);
    Start(ann, given).Ok();
    MoveTo(Hour);
    Restart(TimeSpan::FromDays(1));

    EXPECT_NE(RandomGame(bob), given);
    const Json closed = History(ann).Items().at(0);
    EXPECT_EQ(closed["id"].AsInt(), given);
    EXPECT_EQ(closed["updatedAt"].AsString(), At(600));
    EXPECT_EQ(Standing(ann), "0, 0/0");
}

// The grace is for a result that the outage held back, not for a new opponent.
TEST_F(ServerVersus, ARandomGameWhoseCreatorsTurnRanOutGoesToNobodyNewWhateverTheGrace) {
    const User cat = CreateUser("Cat");
    const int annsGame = RandomGame(ann);
    Start(ann, annsGame).Ok();
    MoveTo(300);
    Restart(TimeSpan::FromDays(1));
    const int restartedAt = 300 + Days;

    EXPECT_NE(RandomGame(bob), annsGame);
    MoveTo(restartedAt + 300);
    PostResult(ann, annsGame, 12).Ok();
    EXPECT_EQ(RandomGame(cat), annsGame);
}

// The game shows a challenge only between friends, so one that an ended friendship hides is closed at once,
// counted as given up by the one who ended it and at no cost in points, whoever had posted. A player who
// changes to another account ends every friendship of the one given up, in the same way.
TEST_F(ServerVersus, EndingAFriendshipClosesThePairsChallengesAtNoCost) {
    const struct {
        const char* name;
        const char* events;
        /// "creator" or "opponent", at the second after the events.
        std::string ender;
    } cases[] = {
        {"the friend, who has not tapped, after the creator posted", "0 creator starts; 60 creator posts",
         "opponent"},
        {"the creator, after posting", "0 creator starts; 60 creator posts", "creator"},
        {"the creator, in its count-down", "2 still open", "creator"},
        {"the creator, mid-level", "0 creator starts", "creator"},
        {"the friend, mid-level", "0 creator starts; 60 creator posts; 120 opponent starts", "opponent"},
        {"the creator, in the friend's level", "0 creator starts; 60 creator posts; 120 opponent starts",
         "creator"},
        {"the creator, after the friend posted", "100 opponent starts; 200 opponent posts", "creator"},
    };
    for (const bool byAccountChange : {false, true}) {
        for (const auto& [name, events, ender] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", name, byAccountChange ? "changing account" : "removing"));
            const Match match = NextMatch(AChallenge);
            const auto& [start, creator, opponent, game] = match;
            SetScore(creator, 30);
            SetScore(opponent, 30);
            const int random = RandomGame(creator);
            EXPECT_EQ(RandomGame(opponent), random);
            const int endedAt = PlayTurns(events, match) + 1;

            MoveTo(start + endedAt);
            const User& leaver = ender == "creator" ? creator : opponent;
            const User& other = ender == "creator" ? opponent : creator;
            if (byAccountChange) {
                const std::string socialId = fmt::format("social {}", start);
                const User kept = CreateUser(fmt::format("Other {}", start / Days), socialId);
                EXPECT_EQ(ChangeUser(leaver, kept, leaver, socialId).Outcome(), "200");
            } else {
                EXPECT_EQ(Delete(leaver, fmt::format("v1/friends/{}", other.id)).Outcome(), "200");
            }
            const bool friendPosted =
                std::string_view(events).find("opponent posts") != std::string_view::npos;
            if (const User& poster = friendPosted ? creator : opponent;
                &poster == &other || !byAccountChange) {
                EXPECT_EQ(PostResult(poster, game, 12).Outcome(), "409 game_closed");
            }
            const Json closed = History(other, FriendBody(leaver)).Items().at(0);
            EXPECT_EQ(closed["id"].AsInt(), game);
            EXPECT_TRUE(closed["completed"].AsBool());
            EXPECT_EQ(closed["updatedAt"].AsString(), At(start + endedAt));
            EXPECT_EQ(std::pair(closed["wonId"].AsInt(), closed["lostId"].AsInt()),
                      std::pair(other.id, leaver.id));
            EXPECT_EQ(Standing(other), "30, 1/1");
            if (!byAccountChange) {
                EXPECT_EQ(Standing(leaver), "30, 0/1");
            }
            EXPECT_THAT(Told(leaver, closed), testing::EndsWith("You left this match unfinished."));
            EXPECT_THAT(Told(other, closed), testing::EndsWith("Your opponent left the match unfinished."));
            // A random game does not hang on the friendship, and nothing is left to close later.
            EXPECT_FALSE(IsClosed(random));
            MoveTo(start + 3 * Days);
            EXPECT_EQ(Standing(other), "30, 1/1");
        }
    }
}

TEST_F(ServerVersus, AFriendshipEndedTwiceOrMadeAgainClosesItsChallengesOnce) {
    Befriend(ann, bob);
    const int played = Challenge(ann, bob).Ok()["id"].AsInt();
    PlayTurns("0 creator starts; 10 creator posts; 20 opponent starts; 30 opponent posts", 0, ann, bob,
              played);
    const int open = Challenge(bob, ann).Ok()["id"].AsInt();

    EXPECT_EQ(Delete(bob, fmt::format("v1/friends/{}", ann.id)).Outcome(), "200");
    EXPECT_EQ(Delete(ann, fmt::format("v1/friends/{}", bob.id)).Outcome(), "404 not_found");
    EXPECT_TRUE(IsClosed(open));
    const Json finished = History(ann).Items().at(1);
    EXPECT_EQ(finished["id"].AsInt(), played);
    EXPECT_FALSE(finished["autoCompleted"].AsBool());
    // The draw, and the challenge that Bob left.
    EXPECT_EQ(Standing(ann), "0, 1/2");
    EXPECT_EQ(Standing(bob), "0, 0/2");

    Befriend(ann, bob);
    EXPECT_TRUE(IsClosed(open));
    EXPECT_EQ(Challenge(bob, ann).Outcome(), "200");
}

TEST_F(ServerVersus, AGameWhoseCreatorLeftIsNeverHandedToARandomPlayer) {
    const int left = RandomGame(ann);
    MoveTo(300);
    const int inTurn = RandomGame(ann);
    MoveTo(600);
    EXPECT_EQ(RandomGame(bob), inTurn);
    EXPECT_TRUE(IsClosed(left));
}

/// The tables, their columns in any order, and the indexes.
std::string SchemaOf(const std::filesystem::path& file) {
    SQLite::Database database(file.string());
    std::string schema = fmt::format("version {}\n", database.execAndGet("PRAGMA user_version").getInt());
    SQLite::Statement objects(database, "SELECT type, name FROM sqlite_schema ORDER BY name");
    while (objects.executeStep()) {
        schema += objects.getColumn(0).getString() + " " + objects.getColumn(1).getString();
        SQLite::Statement columns(database, "SELECT name FROM pragma_table_info(?) ORDER BY name");
        columns.bind(1, objects.getColumn(1).getString());
        while (columns.executeStep()) {
            schema += " " + columns.getColumn(0).getString();
        }
        schema += "\n";
    }
    return schema;
}

// The first version did not say when it last ran, so the latest time that it stored stands in, and the turns
// under way after it wait for their players.
TEST_F(ServerVersus, ADatabaseOfTheFirstVersionIsUpgradedAndItsTurnsUnderWayWaitForTheirPlayers) {
    const int joined = RandomGame(ann);
    MoveTo(60);
    EXPECT_EQ(RandomGame(bob), joined);
    const User cat = CreateUser("Cat");
    const int waiting = RandomGame(cat);
    PostResult(cat, waiting, 9).Ok();
    MoveTo(120);
    const std::string newSchema = SchemaOf(databaseFile);

    Restart(TimeSpan::FromHours(1), [this] { TakeBackToTheFirstVersion(databaseFile); });
    const int restartedAt = Hour + 120;
    EXPECT_EQ(SchemaOf(databaseFile), newSchema);
    SQLite::Database stored(databaseFile.string());
    SQLite::Statement joinTimes(stored,
                                "SELECT creator_joined_at, opponent_joined_at FROM games ORDER BY id");
    std::vector<std::pair<int64_t, int64_t>> times;
    while (joinTimes.executeStep()) {
        times.emplace_back(joinTimes.getColumn(0).getInt64(), joinTimes.getColumn(1).getInt64());
    }
    const int64_t made = VirtualClock::DefaultStart().UnixSeconds();
    EXPECT_THAT(times, ElementsAre(std::pair(made, made + 60), std::pair(made + 60, 0)));

    MoveTo(restartedAt + 2 * Hour);
    EXPECT_EQ(PostResult(bob, joined, 12).Outcome(), "200");
    MoveTo(restartedAt + 3 * Hour);
    EXPECT_FALSE(History(ann).Items().at(0)["completed"].AsBool());
    MoveTo(restartedAt + 3 * Hour + 600);
    const Json closed = History(ann).Items().at(0);
    EXPECT_EQ(std::pair(closed["completed"].AsBool(), closed["wonId"].AsInt()), std::pair(true, bob.id));
    EXPECT_EQ(closed["updatedAt"].AsString(), At(restartedAt + 3 * Hour + 600));
    EXPECT_THAT(Ids(Get(cat, "v1/games").Ok()), ElementsAre(waiting));
}

TEST_F(ServerVersus, AGameThatNobodyJoinsClosesAfterThreeDaysAtNoCost) {
    SetScore(ann, 50);
    const int id = RandomGame(ann);
    PostResult(ann, id, 10).Ok();
    server->Jump(TimeSpan::FromDays(3) - TimeSpan::FromSeconds(1));
    EXPECT_THAT(Ids(Get(ann, "v1/games").Ok()), ElementsAre(id));

    server->Jump(TimeSpan::FromDays(2));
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
