/*
 * Plays versus matches from the hub through count-down, level and result, and checks what the
 * screens, badges, stored settings and server say afterwards. The fixture replaces the levels
 * first, so that a script decides in how many moves a match is won. Early tests drive the game
 * inside the test process; later ones add games in processes of their own, so that two players
 * meet through one server. Relays and fronts stand between game and server to refuse, cut or
 * redirect requests, and their address has to be in the options before the game starts.
 */
#include <atomic>

#include "app/Factories.h"
#include "base/Text.h"
#include "support/base/ChildProcess.h"
#include "support/e2e/HostedServer.h"
#include "support/e2e/ServerDriveTest.h"
#include "support/online/RawServer.h"
#include "support/online/ServerFront.h"
#include "support/server/AccountCount.h"

namespace glintfall {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A chain along the top only spends a move and some time; one along the bottom wins.
constexpr std::string_view BoxBoard = "r r r\nr r r\nr r r\nB _ _";

// Wins on the given move: PlayIn(3) chains twice along the top and then once along the bottom,
// PlayIn(1) goes straight to the bottom. It waits for the level itself, so it can follow a tap
// that only opens the count-down. The script ends in a semicolon, so that a caller can append the
// next command.
std::string PlayIn(int moves) {
    std::string script = "until GameplayScreen; settle;";
    // Each spare move also waits a second, so the script with more moves takes longer too. The
    // order of two players is then the same whether the level is measured in moves or in seconds.
    for (int move = 1; move < moves; ++move) {
        script += "chain 0,0 1,0 2,0; settle; wait 1;";
    }
    // Positions are column and row from 0, so this is the third row, whose left end lies right
    // above the box.
    return script + "chain 0,2 1,2 2,2;";
}

class Versus : public ServerDriveTest {
protected:
    // With one colour, whatever falls into the top row can be chained again, which PlayIn relies
    // on.
    Versus() { DesignLevels("colors 1\ngoals box 1", BoxBoard); }

    /// Every level that the server may deal to a novice. A versus level ignores its limit.
    void DesignLevels(std::string_view settings, std::string_view board) {
        for (const int level : {9, 12, 13, 16, 17}) {
            // An empty line parts the settings from the board. One move or one second is too
            // little for PlayIn(3), so a match that kept to the limit would fail the tests.
            ReplaceLevel(level, fmt::format("moves 1\nstars 9000\n{}\n\n{}", settings, board));
        }
        for (const int level : {10, 11, 18}) {
            ReplaceLevel(level, fmt::format("seconds 1\nstars 9000\n{}\n\n{}", settings, board));
        }
    }

    // Starts from the map, so it serves for the first opening as well as for the one after Quit.
    void OpenHub() {
        GoToMap();
        Run("tap multiplayerButton; until MultiplayerPopup");
    }

    // The exact list of popups makes an error message left open, or a second hub, fail the check.
    // The button shows that the hub can be used again, not merely that it is there.
    void ExpectHub() {
        Run("until MultiplayerPopup");
        EXPECT_EQ(Screen(), "MapScreen");
        EXPECT_THAT(Popups(), ElementsAre("MultiplayerPopup"));
        EXPECT_THAT(Controls(), Contains("randomOpponentButton"));
    }

    bool BadgeShows(std::string_view name) { return Game().GetScene().Root().Bind(name).IsActive(); }
    // The count that the gate works with and that SetGate sets. A match enters it when its level
    // starts, so one left in the count-down is not in it.
    int GamesCounted() { return Game().App().globals.CountMultiplayerGame(); }

    /// Leaves that many finished games in the history, and returns the friend they were played with.
    Account PlayEarlierGames(int count) {
        // Both sides post 7, so each game is a draw and moves no points. Each match is finished
        // before the next challenge to the same friend.
        const Account olive = AddFriend("Olive");
        for (int i = 0; i < count; ++i) {
            const int game = Challenge(Me(), olive);
            PlayGame(Me(), game, 7);
            PlayGame(olive, game, 7);
        }
        return olive;
    }

    // The time is taken back from the game's own clock. A negative span puts the last game in the
    // future.
    void SetGate(int gamesToday, TimeSpan sinceLastGame) {
        Game().App().globals.SetCountMultiplayerGame(gamesToday);
        Game().App().globals.SetLastTimePlayMultiplayer(Game().App().clock.Now() - sinceLastGame);
    }

    /// Puts a relay between the game and the server, which answers each request that `refused` picks with the
    /// server's own words for a fault. Before the game starts.
    void RelayRefusing(std::function<bool(std::string_view request)> refused) {
        // A view into the options, so the port has to be read before the address is replaced
        // below.
        const std::string_view server = options.server;
        // Takes the digits after the last colon, so the address has to end in its port.
        const int port = *ParseInt(server.substr(server.rfind(':') + 1));
        _relay.emplace();
        _relay->RespondWith([refused = std::move(refused), relay = RawServer::Relay(port)](
                                const std::string& request) -> std::optional<std::string> {
            // Requests that are not refused go on to the real server, so accounts, friends and
            // games stay genuine around the one failure.
            return refused(request) ? RawServer::Reply(500, R"({"short":"server_error"})") : relay(request);
        });
        options.server = _relay->Url();
    }

private:
    // Empty in tests that talk to their server directly.
    std::optional<RawServer> _relay;
};

TEST_F(Versus, ARandomGameCountsDownCostsNoLifeAndWaitsForAnOpponent) {
    OpenHub();
    Run("tap randomOpponentButton; until VersusPopup");
    // Nobody has joined the game yet, so the popup has no opponent to name.
    EXPECT_THAT(Run("ui")["texts"].Dump(), HasSubstr("???"));
    for (const char* digit : {"3", "2", "1"}) {
        Run("wait 1");
        EXPECT_EQ(TextOf("counter"), digit);
    }
    // The count-down alone does not use up one of the day's games.
    EXPECT_EQ(GamesCounted(), 0);

    // PlayIn first waits for the level, and so sits out the rest of the count-down.
    Run(PlayIn(3) + "until MatchResultPopup");
    EXPECT_EQ(TextOf("matchResultText"), Term("well_done"));
    EXPECT_THAT(TextOf("matchStatsText"), HasSubstr(Term("waiting_for_opponent")));
    Run("back; back");
    ExpectHub();
    EXPECT_EQ(GamesCounted(), 1);
    // A versus match leaves the single-player record as it was: the lives are full and the level
    // is still the first.
    EXPECT_EQ(GetPlayer().Lives(), 5);
    EXPECT_EQ(GetPlayer().CurrentLevel(), 1);
    EXPECT_EQ(GetPlayer().CurrentChallenge().currentVsPlayed, 1);
}

TEST_F(Versus, TheBackKeyLeavesTheCountDownToItsLastMoment) {
    OpenHub();
    // The digits change once a second and 1 appears at about 3 seconds, so 3.6 falls within the
    // last digit.
    Run("tap randomOpponentButton; until VersusPopup; wait 3.6; back; until GeneralQuestionPopup");
    Run("tap submitButton; wait 1");
    ExpectHub();
    EXPECT_EQ(GamesCounted(), 0);
}

TEST_F(Versus, ALevelThatIsNotCompletedPostsNothing) {
    struct Case {
        const char* script;
        const char* term;
    };
    // Giving up, staying away too long and running out of moves. The cases share one game and run
    // in this order, since the last one changes the levels.
    const Case cases[] = {{"settle; tap cancelButton; until GeneralQuestionPopup", "close_multiplayer"},
                          {"settle; away 421; until GeneralMessagePopup", "multi_time_is_up"},
                          {"until GeneralMessagePopup", "no_moves_multiplayer"}};
    OpenHub();
    for (const Case& each : cases) {
        // The loop goes by reference, so the address tells which case this is. The new board has
        // to be in place before the tap that deals a level: two cells of different colours leave
        // nothing to chain, and nine reds are out of reach.
        if (&each == &cases[2]) {
            DesignLevels("colors 2\ngoals red 9", "r y");
        }
        Run(fmt::format("tap randomOpponentButton; until GameplayScreen; {}", each.script));
        EXPECT_EQ(TextOf("message"), Term(each.term));
        // Giving up asks a question that needs a yes, while the other two ends are only told.
        Run(&each == &cases[0] ? "tap submitButton" : "tap okayButton");
        ExpectHub();
    }
    // The three levels were started, so they count for the day although none was completed.
    EXPECT_EQ(GamesCounted(), 3);
    const std::vector<Json> games = Send(Me(), "POST", "v1/games/history").Items();
    // Fatal, since with an empty history the loop below would check nothing.
    ASSERT_EQ(games.size(), 3U);
    for (const Json& game : games) {
        // The games are in the history as begun, but without a score from the player.
        EXPECT_EQ(game["scoreCreator"].AsInt(), 0);
    }
}

TEST_F(Versus, AServerThatDiesAtAnyStageLeavesTheHubAlive) {
    // The first script runs while the server is up, the second once it is gone. An empty one means
    // that the death falls right at the start or the end of the step. The four pairs cover
    // creating a game, the count-down, the level and the history.
    const std::pair<std::string, std::string> beforeAndAfterTheDeath[] = {
        {"", "tap randomOpponentButton"},
        {"tap randomOpponentButton; until VersusPopup", ""},
        {"tap randomOpponentButton; until GameplayScreen", PlayIn(1)},
        {"", "tap lastGamesButton"}};
    OpenHub();
    for (const auto& [before, after] : beforeAndAfterTheDeath) {
        // The second time shows that the hub not only survives the outage but can go through the
        // same steps again.
        for (int time = 0; time < 2; ++time) {
            SCOPED_TRACE(before + " | " + after);
            Run(before);
            StopServer();
            Run(after + "; until GeneralMessagePopup");
            EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
            Run("tap okayButton");
            ExpectHub();
            // The next round's first script needs a server that answers.
            RestartServer();
        }
    }
}

TEST_F(Versus, TheGateClosesAfterThreeGamesADayOnceThereIsAHistory) {
    struct Case {
        int gamesToday;
        int hoursAgo;
        const char* opens;
    };
    // Sets the gate, taps for a random game and goes back to the hub, whichever popup came up. The
    // game created on the way stays on the server, which the first case uses.
    const auto expect = [&](const Case& each) {
        SetGate(each.gamesToday, TimeSpan::FromHours(each.hoursAgo));
        Run(fmt::format("tap randomOpponentButton; until {} 1; back", each.opens));
        // Both sides are C strings, and comparing those directly would compare addresses.
        if (each.opens == std::string_view("VersusPopup")) {
            // Leaving a count-down has to be confirmed, while the unlock popup closes at once.
            Run("until GeneralQuestionPopup; tap submitButton");
        }
        ExpectHub();
    };
    // With 20 games the gate does not apply yet, so the first case gets through although it claims
    // 9 games today.
    PlayEarlierGames(20);
    OpenHub();
    expect({9, 1, "VersusPopup"});  // which makes the history 21 games long
    // From here on the history is long enough. Three games with the last one 2 hours ago close the
    // gate, two leave it open.
    expect({3, 2, "UnlockMultiplayerPopup"});
    expect({2, 2, "VersusPopup"});
    // A last game one hour in the future, as after a clock that was set back, closes the gate even
    // at a count of 0.
    expect({0, -1, "UnlockMultiplayerPopup"});
    // After 25 hours the three games belong to a day that is over.
    expect({3, 25, "VersusPopup"});
    // The last case set 3, and the day that had passed brought it back to 0. Leaving in the
    // count-down added nothing.
    EXPECT_EQ(GamesCounted(), 0);
}

TEST_F(Versus, AnAdOpensTheGateOnceAndCoinsForGood) {
    PlayEarlierGames(21);
    // 21 games in the history and three today, the last an hour ago, so the gate is closed.
    SetGate(3, TimeSpan::FromHours(1));
    OpenHub();
    // Goes by a friend's card, which shows that the gate stands before challenges too and not only
    // before random games.
    Run("tap friendsButton; tap row[0]; tap acceptChallangeButton; tap unlockWithAdsButton; until "
        "VersusPopup");
    Run("back; until GeneralQuestionPopup; tap submitButton; until FriendsPopup; back");

    // One coin short of the price, so the tap leads to the shop and unlocks nothing.
    GetPlayer().SetCoins(399);
    // The unlock popup is back for the next match, so the ad was good for one only.
    Run("tap randomOpponentButton; tap unlockWithCoinsButton; until CoinsShopPopup; back; until "
        "UnlockMultiplayerPopup");
    EXPECT_FALSE(GetPlayer().UnlimitedMultiplayer());
    // Exactly the price, which leaves 0 coins. The random game that follows goes straight to its
    // count-down.
    GetPlayer().SetCoins(400);
    Run("tap unlockWithCoinsButton; tap randomOpponentButton; until VersusPopup");
    EXPECT_EQ(GetPlayer().Coins(), 0);
}

TEST_F(Versus, TheHistoryFiltersByFriendsAndPutsOutItsBadge) {
    PlayEarlierGames(2);
    const Account stranger = AddPlayer("Stranger");
    // The stranger's request opens a random game and the player's own, sent after it, joins it.
    // The other way round the player would be its creator.
    const int game = Send(stranger, "POST", "v1/games")["id"].AsInt();
    Send(Me(), "POST", "v1/games");
    // The lower figure wins, so 5 beats 9.
    PlayGame(stranger, game, 9);
    PlayGame(Me(), game, 5);
    OpenHub();
    EXPECT_TRUE(BadgeShows("lastGamesBadge"));
    // The win brought 20 points and the two draws with Olive none.
    EXPECT_THAT(TextOf("playerInfoText"), HasSubstr("20 points"));

    Run("tap lastGamesButton; until LastGamesPopup");
    // Two games with Olive and one with the stranger, the latest on top.
    EXPECT_EQ(Rows().size(), 3U);
    EXPECT_EQ(TextOf("row[0]/middleTextElement"), "Won against Stranger");
    Run("tap friendsButton");
    EXPECT_EQ(Rows().size(), 2U);
    // Once the list is filtered, the button for friends gives way to the one that shows the whole
    // list again.
    EXPECT_THAT(Controls(), ElementsAre("closeButton", "allGamesButton"));
    Run("back");
    ExpectHub();
    // Opening the list counts its games as seen.
    EXPECT_FALSE(BadgeShows("lastGamesBadge"));

    Run("tap friendsButton; tap row[0]; tap lastGamesButton; until FriendHistoryPopup");
    EXPECT_EQ(TextOf("friendName"), "Olive");
    EXPECT_EQ(TextOf("row[1]/middleTextElement"), "Draw with Olive");
    EXPECT_EQ(Rows().size(), 2U);
}

TEST_F(Versus, AnEmptyHistoryLeavesTheBadgeAsTheMapKnewIt) {
    GoToMap();
    const MultiplayerPopupFactory& hub = Game().Installer().GetFactories().multiplayer;
    // The hub is created by hand with a badge that no game accounts for. The server's empty
    // history must not put it out.
    Game().App().navigation.ShowPopup(hub.Create(ActiveBadges{.NewLastGames = true}), true);
    ExpectHub();
    EXPECT_TRUE(BadgeShows("lastGamesBadge"));
}

TEST_F(Versus, AFriendsHistoryLeavesTheCountOfSeenGamesAlone) {
    ServeWithTheProgram();
    // Read at each request, so that the test can begin to refuse in the middle of its run.
    std::atomic<bool> refuseFriendsHistory = false;
    RelayRefusing([&refuseFriendsHistory](std::string_view request) {
        // The player's own history and a friend's go to the same path. The friendId in the body
        // tells them apart, and the player's own has to get through.
        return refuseFriendsHistory && request.starts_with("POST /api/v1/games/history") &&
               request.find("friendId") != std::string_view::npos;
    });
    PlayEarlierGames(2);
    const Account oona = AddFriend("Oona");
    const int game = Challenge(Me(), oona);
    PlayGame(Me(), game, 7);
    PlayGame(oona, game, 5);
    AddFriend("Otto");
    OpenHub();
    // The list shows three finished games, two with Olive and one with Oona, and so sets the count
    // of seen games to 3.
    Run("tap lastGamesButton; until LastGamesPopup; wait 1; back");
    ExpectHub();
    // Fatal, as a badge that is lit already would make the checks below say nothing.
    ASSERT_FALSE(BadgeShows("lastGamesBadge"));

    struct Case {
        const char* friendName;
        /// The first text of each row; none when the history cannot be loaded.
        std::vector<std::string> rows;
    };
    // Two games, none, and a history that fails to load. If 2 or 0 were stored in place of 3, the
    // hub would take old games for new ones and light its badge.
    const Case cases[] = {{"Olive", {" min ago", " min ago"}}, {"Otto", {Term("no_games")}}, {"Olive", {}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.friendName + std::string(each.rows.empty() ? ", refused" : ""));
        Run("tap friendsButton; until FriendsPopup; wait 1");
        const std::vector<std::string> friends = Rows();
        // Looks the friend up by name, so the test does not depend on the order of the list.
        Run(fmt::format("tap row[{}]; until FriendInfoPopup",
                        std::ranges::find(friends, each.friendName) - friends.begin()));
        // Set before the tap that asks for the history, and in each case anew, so a refusal does
        // not carry over.
        refuseFriendsHistory = each.rows.empty();
        if (each.rows.empty()) {
            Run("tap lastGamesButton; until GeneralMessagePopup");
            EXPECT_EQ(TextOf("message"), Term("server_error"));
            Run("tap okayButton");
        } else {
            Run("tap lastGamesButton; until FriendHistoryPopup; wait 1");
            EXPECT_EQ(Rows(), each.rows);
            Run("back");
        }
        // Both branches end on the friend's card, so one way back serves them.
        Run("until FriendInfoPopup; back; until FriendsPopup; back; wait 1");
        ExpectHub();
        EXPECT_FALSE(BadgeShows("lastGamesBadge"));
    }
    Run("back; wait 1");
    EXPECT_FALSE(BadgeShows("friendRequestIcon"));
    // Still the two games with Olive and the one with Oona.
    EXPECT_EQ(Game().App().globals.ComplatedMultiplayerGames(), 3);
}

TEST_F(Versus, TheServersAnswerPutsOutAFriendBadgeThatTheMapSawBefore) {
    ServeWithTheProgram();
    std::atomic<bool> refuseQuestions = false;
    RelayRefusing([&refuseQuestions](std::string_view request) {
        // The space after each path is the one that ends it in the request line, so longer paths
        // that begin alike are let through.
        return refuseQuestions && (request.starts_with("GET /api/v1/friends/request ") ||
                                   request.starts_with("GET /api/v1/games "));
    });
    const Account olive = AddFriend("Olive");
    // Two reasons for a badge: a stranger's request, and below it a challenge in which Olive has
    // had her turn.
    Ask(AddPlayer("Stranger"), Me());
    const int game = Challenge(olive, Me());
    PlayGame(olive, game, 9);
    // The map learns of the friends, and then of what they ask, as it starts.
    Quit();
    GoToMap();
    Run("wait 1");
    // The badge has to be lit first, or its going out below would prove nothing.
    ASSERT_TRUE(BadgeShows("friendRequestIcon"));

    // Both dealt with on another device.
    AcceptAll(Me());
    // Sent to the server past the game, which still holds what the map was told. Only the answer
    // at the hub's opening can put out the badge.
    PlayGame(Me(), game, 7);
    Run("tap multiplayerButton; until MultiplayerPopup; wait 1");
    EXPECT_FALSE(BadgeShows("friendRequestBadge"));

    // Questions that fail take nothing from what the map saw.
    PlayGame(olive, Challenge(olive, Me()), 9);
    // On the map the game still gets its answers and learns of the new challenge. Only after that
    // are the questions refused.
    Run("back; wait 1");
    refuseQuestions = true;
    Run("tap multiplayerButton; until MultiplayerPopup; wait 1");
    ExpectHub();
    EXPECT_TRUE(BadgeShows("friendRequestBadge"));
}

TEST_F(Versus, TheBackKeyInACountDownAsksBeforeItLeavesAMatchThatLeavingLoses) {
    ServeWithTheProgram();
    const Account me = Me();
    const Account olive = AddFriend("Olive");
    AddFriend("Otto");
    PlayGame(olive, Challenge(olive, me), 9);
    // The first random game joins the one that a stranger opened, the second opens one.
    Send(AddPlayer("Stranger"), "POST", "v1/games");
    OpenHub();
    // Leaves the question open, so that the caller can go on with Cancel or with OK.
    const auto askToLeave = [&] {
        Run("back; until GeneralQuestionPopup");
        EXPECT_EQ(TextOf("message"), Term("close_multiplayer"));
    };

    // The count-down stands still while the question is open, and Cancel counts on from there.
    Run("tap randomOpponentButton; until VersusPopup");
    // Goes on by single frames and stops at the first that shows 3, so nearly the whole second of
    // that digit is left. The limit of 120 frames ends the loop if the digit does not come.
    for (int frame = 0; frame < 120 && TextOf("counter") != "3"; ++frame) {
        Run("frames 1");
    }
    askToLeave();
    // Five seconds are longer than the count-down, so if it ran on behind the question the level
    // would have begun.
    Run("wait 5; tap cancelButton; until VersusPopup");
    EXPECT_EQ(TextOf("counter"), "3");
    Run("until GameplayScreen; settle; tap cancelButton; until GeneralQuestionPopup; tap submitButton");
    ExpectHub();
    // This match had reached its level before it was given up, so it counts.
    EXPECT_EQ(GamesCounted(), 1);

    // OK leaves as the level's give-up does, and starts nothing.
    Run("tap randomOpponentButton; until VersusPopup");
    // The second random game is left before its level, so the count stays at 1 below.
    askToLeave();
    Run("tap submitButton");
    ExpectHub();
    Run("tap friendsButton; until FriendsPopup; wait 1");
    EXPECT_THAT(Rows(), ElementsAre("Olive", "Otto"));
    // Otto has the second row. Olive's card would answer her challenge instead of making a new
    // one.
    Run("tap row[1]; tap acceptChallangeButton; until VersusPopup");
    askToLeave();
    Run("tap submitButton; until FriendsPopup");
    EXPECT_THAT(Popups(), ElementsAre("MultiplayerPopup", "FriendsPopup"));
    EXPECT_EQ(GamesCounted(), 1);
    const std::vector<Json> open = Send(me, "GET", "v1/games").Items();
    // The second random game and the challenge to Otto, both left in the count-down and both still
    // open. The first random game was created by the stranger, and the other challenge by Olive.
    EXPECT_EQ(
        std::ranges::count_if(open, [&](const Json& game) { return game["creatorId"].AsInt() == me.id; }), 2);

    // A friend who answers a challenge has started nothing in its count-down, and can come back to it.
    Run("wait 1; tap row[0]; tap acceptChallangeButton; until VersusPopup; wait 1.5; back; until "
        "FriendsPopup");
    // Going back led straight to the list: with nothing started there is nothing to lose, and so
    // no question.
    EXPECT_THAT(Popups(), ElementsAre("MultiplayerPopup", "FriendsPopup"));
    Run("wait 1; tap row[0]; until FriendInfoPopup");
    // The card offers the same turn again rather than a new match.
    EXPECT_EQ(TextOf("acceptChallangeButton/caption"), Term("play_back"));
    Run("tap acceptChallangeButton; until VersusPopup");
}

TEST_F(Versus, ATurnThatHasStartedIsNotOfferedAgainUntilItsMatchCloses) {
    ServeWithTheProgram();
    const Account me = Me();
    // Each friend has played 9, so both matches wait for the player's turn.
    for (const Account& each : {AddFriend("Olive"), AddFriend("Oona")}) {
        PlayGame(each, Challenge(each, me), 9);
    }
    // A challenge of mine that I left mid-level, and that the friend has played since.
    const Account opal = AddFriend("Opal");
    const int mine = Challenge(me, opal);
    // Tells the server that the turn has begun, without a level being played in the game.
    Send(me, "POST", fmt::format("v1/games/{}/start", mine));
    PlayGame(opal, mine, 9);
    OpenHub();
    Run("wait 1");
    EXPECT_TRUE(BadgeShows("friendRequestBadge"));
    Run("tap friendsButton; until FriendsPopup; wait 1");
    // Olive and Oona are first and second in the list, and both wait for an answer.
    EXPECT_TRUE(List().Bind("row[0]").Bind("alertImg").IsActive());
    EXPECT_TRUE(List().Bind("row[1]").Bind("alertImg").IsActive());
    // One turn given up, and one whose game was closed mid-level.
    Run("tap row[0]; tap acceptChallangeButton; until GameplayScreen; settle; tap cancelButton; until "
        "GeneralQuestionPopup; tap submitButton; until FriendsPopup; wait 1");
    Run("tap row[0]; tap acceptChallangeButton; until GameplayScreen; settle");
    // Closed inside Oona's level, so the game itself had no chance to give the turn up.
    Quit();

    OpenHub();
    Run("wait 1");
    // What the new start knows comes from the server, which holds the three turns as begun.
    EXPECT_FALSE(BadgeShows("friendRequestBadge"));
    Run("tap friendsButton; until FriendsPopup; wait 1");
    EXPECT_THAT(Rows(), ElementsAre("Olive", "Oona", "Opal"));
    for (const char* row : {"row[0]", "row[1]", "row[2]"}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(List().Bind(row).Bind("alertImg").IsActive());
        Run(fmt::format("tap {}; until FriendInfoPopup", row));
        // The caption of a new match and not of an answer, since a begun turn cannot be taken
        // again.
        EXPECT_EQ(TextOf("acceptChallangeButton/caption"), Term("start_game"));
        Run("tap acceptChallangeButton; until GeneralMessagePopup");
        // The refusal opens on top of the card, so that closing it leads back there and then to
        // the list.
        EXPECT_THAT(Popups(), ElementsAre("MultiplayerPopup", "FriendsPopup", "FriendInfoPopup",
                                          "GeneralMessagePopup"));
        EXPECT_EQ(TextOf("message"), Term("game_closed"));
        Run("tap okayButton; until FriendInfoPopup; back; until FriendsPopup");
    }
    Run("back; until MultiplayerPopup; back; wait 1");
    EXPECT_FALSE(BadgeShows("friendRequestIcon"));

    // Both matches close once the turns' 10 minutes are over, and each friend can be challenged anew.
    AdvanceServerClock(TimeSpan::FromMinutes(11));
    Run("tap multiplayerButton; until MultiplayerPopup; tap friendsButton; until FriendsPopup; wait 1");
    // Oona's match was the one cut off by closing the game, and she too can be challenged again.
    Run("tap row[1]; tap acceptChallangeButton; until VersusPopup");
}

TEST_F(Versus, ARefusalOfAResultOrOfARemovalSaysWhatItMeans) {
    ServeWithTheProgram();
    const Account me = Me();
    const Account olive = AddFriend("Olive");
    const Account oona = AddFriend("Oona");
    PlayGame(olive, Challenge(olive, me), 9);
    OpenHub();

    // Olive ends the friendship while her challenge is played, which ends the match.
    Run("tap friendsButton; until FriendsPopup; wait 1; tap row[0]; tap acceptChallangeButton;" + PlayIn(1));
    Send(olive, "DELETE", fmt::format("v1/friends/{}", me.id));
    Run(PlayIn(3) + "until GeneralMessagePopup");
    EXPECT_EQ(TextOf("message"), Term("game_closed"));
    Run("tap okayButton; until FriendsPopup; wait 1");
    // The server has refused this result for good, so it is not kept for another try as it would
    // be after an outage.
    EXPECT_THAT(Game().App().globals.UnsentResults(), IsEmpty());
    // The list was loaded again and no longer has Olive.
    EXPECT_THAT(Rows(), ElementsAre("Oona"));

    // Both end their friendship at the same moment, and Oona's removal reaches the server first.
    Run("tap row[0]; tap removeFriendButton; until GeneralQuestionPopup");
    // Sent while the question is open, so the game's own removal finds no friendship to end.
    Send(oona, "DELETE", fmt::format("v1/friends/{}", me.id));
    Run("tap submitButton; until FriendsPopup; wait 1");
    // The player wanted the friendship gone and it is, so no error comes up.
    EXPECT_THAT(Popups(), ElementsAre("MultiplayerPopup", "FriendsPopup"));
    EXPECT_EQ(TextOf("notice"), Term("no_friends"));
}

TEST_F(Versus, TheNewGamesBadgeOutlastsAFailedQuestion) {
    ServeWithTheProgram();
    std::atomic<bool> refuseHistories = false;
    RelayRefusing([&refuseHistories](std::string_view request) {
        return refuseHistories && request.starts_with("POST /api/v1/games/history");
    });
    PlayEarlierGames(1);
    // The map sees the new game as it starts.
    Quit();
    GoToMap();
    Run("wait 1");
    ASSERT_TRUE(BadgeShows("friendRequestIcon"));

    // Refused only from here, after the map has learned of the finished game.
    refuseHistories = true;
    Run("tap multiplayerButton; until MultiplayerPopup; wait 1");
    // The hub takes the badge over from the map and keeps it, as a failed question tells nothing
    // new.
    EXPECT_TRUE(BadgeShows("lastGamesBadge"));
}

TEST_F(Versus, AFriendsHistoryNeitherSupersedesNorAnswersTheHubsQuestion) {
    ServeWithTheProgram();
    const Account olive = PlayEarlierGames(1);
    const Account otto = AddFriend("Otto");
    const int game = Challenge(Me(), otto);
    PlayGame(Me(), game, 7);
    PlayGame(otto, game, 7);
    // Of the two finished games, one is new: the one against Otto.
    Game().App().globals.SetComplatedMultiplayerGames(1);
    OpenHub();
    Run("wait 1");
    // The server counts two finished games and the player has seen one.
    ASSERT_TRUE(BadgeShows("lastGamesBadge"));

    // Olive's history, asked for while the hub's question is under way, has nothing new in it.
    auto& hub = dynamic_cast<MultiplayerPopup&>(*Game().App().navigation.GetCurrentPopup());
    // Both questions are sent without a frame between them, so the second goes out before the
    // first can be answered. Olive's answer holds one game, as many as have been seen, so if the
    // hub took it for its own the badge would go out.
    hub.CheckHistory();
    Game().App().network.LoadMultiplayerHistory(olive.id);
    Run("wait 1");
    EXPECT_TRUE(BadgeShows("lastGamesBadge"));
}

/// A whole game in a process of its own.
class Phone {
public:
    /// A new player, who takes the name and opens the versus hub. `options` go to the game.
    Phone(const std::string& name, const std::string& server, const std::string& assets,
          std::vector<std::string> options = {})
        : _drive(Arguments(server, assets, std::move(options))) {
        // The name becomes part of a script that is cut at semicolons, so it must not contain one.
        Run("tap startButton; until MissionInfoPopup; back; tap profileButton; tap editButton; type " + name +
            "; tap saveButton; until ProfilePopupConnected; back; tap multiplayerButton; until "
            "MultiplayerPopup");
    }

    /// The data folder of a game that has quit.
    struct Again {
        // A type of its own, so that a folder cannot be taken for the name that the other
        // constructor expects.
        std::filesystem::path dataFolder;
    };

    /// That game started again, on its map.
    Phone(const Again& again, const std::string& server, const std::string& assets)
        : _drive(Arguments(server, assets, {"--data-dir", again.dataFolder})) {
        // Stops at the map and leaves the hub closed, so that a test sees what the start alone
        // does.
        Run("tap startButton; until MapScreen");
    }

    // Sends one command a line and reads one line back before the next, so the two processes keep
    // in step. The answer to the last command is returned.
    Json Run(std::string_view script) {
        Json answer;
        for (const std::string_view command : Split(script, ";")) {
            _drive.WriteLine(std::string(Trim(command)));
            answer = Json::Parse(_drive.ReadLine(), std::string(command));
            // A command that the game refuses fails the script with the game's own words.
            if (!answer["ok"].AsBool()) {
                answer.Fail(answer["error"].AsString());
            }
        }
        return answer;
    }

    std::string TextOf(std::string_view name) { return Run("ui")["texts"][name].StringOr("<none>"); }
    std::string Badges() { return Run("ui")["badges"].Dump(); }
    // Waits for the process to end and returns its exit code. No command can be sent afterwards.
    int Quit() { return _drive.Wait(); }

private:
    // Static, since it runs while _drive is still being constructed.
    static std::vector<std::string> Arguments(const std::string& server, const std::string& assets,
                                              std::vector<std::string> options) {
        std::vector<std::string> arguments = {ChildProcess::Built("glintfall-drive"), "--server", server,
                                              "--assets", assets};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    }

    ChildProcess _drive;
};

/// Ann and Bob, each in a game of their own, on a server program of their own.
struct TwoPhones {
    /// `serverOptions` go to the server.
    explicit TwoPhones(const std::string& assets, std::vector<std::string> serverOptions = {})
        : server(folder.Path() / "db", 0, std::move(serverOptions)),
          ann("Ann", server.Address(), assets),
          bob("Bob", server.Address(), assets) {}

    // The order matters: the folder has to exist before the database in it, and the server before
    // the games that sign in to it. They go in reverse, so the games end first and the folder
    // last.
    TemporaryFolder folder;
    HostedServer server;
    Phone ann;
    Phone bob;
};

/// Ann finds Bob and asks him, and he accepts. Ann ends on her friends list, Bob on the versus hub.
void Befriend(Phone& ann, Phone& bob) {
    // Ann's request has to reach the server before Bob opens his list, where he accepts it.
    ann.Run(
        "tap friendsButton; tap searchFriendsButton; type bo; tap row[0]; tap submitButton; tap okayButton");
    ann.Run("wait 1; back; until FriendsPopup");
    bob.Run(
        "tap friendsButton; tap row[1]; tap acceptFriendRequestButton; until FriendsPopup; back; until "
        "MultiplayerPopup");
}

/// From the friends list: challenges the friend in the first row and plays the turn, back to the list.
void ChallengeTheFirstFriend(Phone& creator) {
    // The wait gives the game time to hear what the other player has done. Four moves leave room
    // for an opponent to need fewer or more.
    creator.Run("wait 6; tap row[0]; tap acceptChallangeButton;" + PlayIn(4) + "until MatchResultPopup");
    creator.Run("tap nextButton; until FriendsPopup");
}

TEST_F(Versus, TwoPeopleBefriendAndPlayEachOtherThroughOneServer) {
    TwoPhones phones(options.assets);
    Phone& ann = phones.ann;
    Phone& bob = phones.bob;

    Befriend(ann, bob);
    ann.Run("wait 6");

    struct Round {
        int bobsMoves;
        const char* title;
        const char* points;
    };
    // Ann needs four moves in each round, so Bob wins with 3, loses with 5 and draws with 4. The
    // first element names its type, from which the type of the list is deduced.
    for (const Round round :
         {Round{3, "you_won", "+20 points"}, {5, "you_lost", "-10 points"}, {4, "draw", "+/-0 points"}}) {
        SCOPED_TRACE(round.title);
        bob.Run("wait 6");
        // Checked before the challenge, so that the badge found after it can only come from this
        // round.
        EXPECT_THAT(bob.Badges(), Not(HasSubstr("friendRequestBadge")));
        ann.Run("tap row[0]; tap acceptChallangeButton;" + PlayIn(4) + "until MatchResultPopup");
        EXPECT_THAT(ann.TextOf("matchStatsText"), HasSubstr("Now it's up to Bob."));
        ann.Run("tap nextButton; until FriendsPopup");

        // Bob touches nothing meanwhile: the news reaches a hub that stays open.
        bob.Run("wait 6");
        EXPECT_THAT(bob.Badges(), HasSubstr("friendRequestBadge"));
        bob.Run("tap friendsButton; wait 1; tap row[0]; tap acceptChallangeButton;" +
                PlayIn(round.bobsMoves) + "until MatchResultPopup");
        EXPECT_EQ(bob.TextOf("matchResultText"), Term(round.title));
        EXPECT_EQ(bob.TextOf("pointsText"), round.points);
        bob.Run("tap nextButton; until FriendsPopup; back; until MultiplayerPopup");
        // Gives Ann's list time to hear that the match is over, so that her card offers a new one.
        ann.Run("wait 6");
    }

    ann.Run("back; tap lastGamesButton; until LastGamesPopup");
    // The latest round is on top, and each is told from Ann's side: Bob's loss in the second is
    // her win.
    EXPECT_EQ(ann.TextOf("row[0]/middleTextElement"), "Draw with Bob");
    EXPECT_EQ(ann.TextOf("row[1]/middleTextElement"), "Won against Bob");
    EXPECT_EQ(ann.TextOf("row[2]/middleTextElement"), "Lost to Bob");
    // The server deals moves or seconds; either way the winner's figure is the lower.
    for (const auto& [row, sign] : {std::pair("row[1]", -1), std::pair("row[2]", 1)}) {
        const std::string told = ann.TextOf(std::string(row) + "/bottomTextElement");
        // Split cuts at each of these characters, so only the two numbers remain.
        const std::vector<std::string_view> figures = Split(told, "YBabcdefghijklmnopqrstuvwxyz ,.");
        ASSERT_EQ(figures.size(), 2U) << told;
        // Ann's own figure comes first. In the round she won, 4 against 5 gives -1, which the sign
        // turns into 1; in the one she lost, 4 against 3 gives 1 as it is.
        EXPECT_GT(sign * (*ParseInt(figures[0]) - *ParseInt(figures[1])), 0) << told;
    }

    // Ann lost first, which takes nobody below 0.
    bob.Run("tap rankingListButton; until RankingListPopup; wait 1");
    // Ann goes from 0 to 0, 20 and 20, and Bob from 0 to 20, 10 and 10.
    EXPECT_EQ(bob.TextOf("row[0]/placeAndName") + " " + bob.TextOf("row[0]/score"), "1. Ann 20");
    EXPECT_EQ(bob.TextOf("row[1]/placeAndName") + " " + bob.TextOf("row[1]/score"), "2. Bob 10");
    EXPECT_EQ(ann.Quit(), 0);
    EXPECT_EQ(bob.Quit(), 0);
}

TEST_F(Versus, AFriendWhoGaveUpFreesTheMatchAtTheDeadlineAndBothHistoriesTellWhoLeft) {
    const TemporaryFolder folder;
    const std::filesystem::path clockOffset = folder.Path() / "clock offset";
    // The server takes its clock's offset from a file, so the test can move its time while both
    // games go on.
    TwoPhones phones(options.assets, {"--clock-offset-file", clockOffset});
    Phone& ann = phones.ann;
    Phone& bob = phones.bob;
    Befriend(ann, bob);
    ChallengeTheFirstFriend(ann);

    bob.Run("wait 6; tap friendsButton; wait 1; tap row[0]; tap acceptChallangeButton; until GameplayScreen");
    // Bob's turn has begun and ends without a result, so the match is not complete.
    bob.Run("settle; tap cancelButton; until GeneralQuestionPopup; tap submitButton; until FriendsPopup");
    // Left open at the end, so that each use adds the popup it expects.
    const std::string startAMatch = "wait 1; tap row[0]; tap acceptChallangeButton; ";
    // He has had his turn, which his card tells at once.
    bob.Run(startAMatch + "until GeneralMessagePopup");
    EXPECT_EQ(bob.TextOf("message"), Term("game_closed"));
    bob.Run("tap okayButton; until FriendInfoPopup; back; until FriendsPopup");
    ann.Run(startAMatch + "until GeneralMessagePopup");
    // Ann is not told that Bob gave up. Until his time is over she can only wait for him.
    EXPECT_EQ(ann.TextOf("message"), Term("wait_for_friend_play_back"));
    ann.Run("tap okayButton; until FriendInfoPopup; back; until FriendsPopup");

    // Past Bob's 10 minutes on the server's clock.
    ASSERT_TRUE(WriteFile(clockOffset, "660"));
    // 660 seconds are 11 minutes, one more than the turn has. Reaching the count-down shows that
    // the old match no longer blocks a new one.
    ann.Run(startAMatch +
            "until VersusPopup; back; until GeneralQuestionPopup; tap submitButton; until "
            "FriendsPopup");
    for (auto& [phone, told] : {std::pair(&ann, "opponent_aborted"), std::pair(&bob, "me_aborted")}) {
        SCOPED_TRACE(told);
        phone->Run("back; until MultiplayerPopup; tap lastGamesButton; until LastGamesPopup; wait 1");
        // The text needs no row name, as the list has a single row: the new match is not finished
        // and does not appear.
        EXPECT_EQ(phone->TextOf("bottomTextElement"), Term(told));
    }
    EXPECT_EQ(ann.Quit(), 0);
    EXPECT_EQ(bob.Quit(), 0);
}

TEST_F(Versus, AMatchThatAnEndedFriendshipHidesCostsNothingAndBothHistoriesTellWhoLeft) {
    TwoPhones phones(options.assets);
    Phone& ann = phones.ann;
    Phone& bob = phones.bob;
    Befriend(ann, bob);
    ChallengeTheFirstFriend(ann);

    // Before he has tapped to play.
    bob.Run(
        "wait 6; tap friendsButton; wait 1; tap row[0]; tap removeFriendButton; until GeneralQuestionPopup");
    bob.Run("tap submitButton; until FriendsPopup; wait 1");
    // Ann was his only friend, so the list is empty.
    EXPECT_EQ(bob.TextOf("notice"), Term("no_friends"));
    for (auto& [phone, told] : {std::pair(&ann, "opponent_aborted"), std::pair(&bob, "me_aborted")}) {
        SCOPED_TRACE(told);
        phone->Run("back; until MultiplayerPopup; tap lastGamesButton; until LastGamesPopup; wait 1");
        EXPECT_EQ(phone->TextOf("bottomTextElement"), Term(told));
        // Counted as the one who left gave it up, and nobody's points move.
        phone->Run("tap closeButton; until MultiplayerPopup; wait 1");
        // Ann has one win and Bob none. The line break before the 0 keeps 10 or 20 points from
        // passing.
        EXPECT_THAT(phone->TextOf("playerInfoText"),
                    AllOf(HasSubstr(fmt::format("{}: {}", Term("won"), phone == &ann ? 1 : 0)),
                          testing::EndsWith("\n0 " + Term("points"))));
    }
    EXPECT_EQ(ann.Quit(), 0);
    EXPECT_EQ(bob.Quit(), 0);
}

TEST_F(Versus, AResultThatMetAnOutageArrivesAtTheNextOpeningAndTheOpponentsTurnCompletesTheMatch) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    // Optional, so that the server can be ended in the middle of the test and started again on the
    // same database.
    std::optional<HostedServer> server(std::in_place, database, 0);
    // Keeps one address for the games, whichever port the server behind it has.
    ServerFront front(server->Port());
    options.server = front.Url();
    OpenHub();
    const std::string myName = GetPlayer().Name();

    Run("tap randomOpponentButton; until GameplayScreen; settle");
    // The level is under way, so it is the result that meets the outage and not the start of the
    // match.
    front.Close();
    server.reset();
    Run(PlayIn(4) + "until GeneralMessagePopup");
    EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
    Run("tap okayButton");
    ExpectHub();

    // The same database, so the half-played match is still there.
    server.emplace(database, 0);
    front.PointAt(server->Port());
    // Leaving the hub and opening it again is what sends the stored result.
    Run("back; tap multiplayerButton; until MultiplayerPopup; wait 2");
    EXPECT_THAT(Game().App().globals.UnsentResults(), IsEmpty());

    // Bob joins the game that waits for an opponent, and needs fewer moves or seconds.
    Phone bob("Bob", front.Url(), options.assets);
    // Three moves against the four that were played during the outage.
    bob.Run("tap randomOpponentButton;" + PlayIn(3) + "until MatchResultPopup");
    EXPECT_EQ(bob.TextOf("matchResultText"), Term("you_won"));
    EXPECT_EQ(bob.TextOf("pointsText"), "+20 points");
    bob.Run("tap nextButton; until MultiplayerPopup; tap lastGamesButton; until LastGamesPopup; wait 1");
    // The only row, whose texts need no row name.
    EXPECT_EQ(bob.TextOf("middleTextElement"), "Won against " + myName);

    Run("tap lastGamesButton; until LastGamesPopup; wait 1");
    EXPECT_EQ(Rows().size(), 1U);
    // The late result was compared as if it had arrived in time.
    EXPECT_EQ(TextOf("middleTextElement"), "Lost to Bob");
    EXPECT_EQ(bob.Quit(), 0);
}

// The server holds the turn that the outage cut until its player is back, and the game sends the result as it
// signs in: here hours after the server came back, when the turn's own 10 minutes are long over.
TEST_F(Versus, AResultThatMetAnOutageCountsWhenTheGameStartsAgainHoursLater) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::filesystem::path clockOffset = folder.Path() / "clock offset";
    const std::filesystem::path bobsData = folder.Path() / "Bob's game";
    const std::vector<std::string> serverOptions = {"--clock-offset-file", clockOffset};
    std::optional<HostedServer> server(std::in_place, database, 0, serverOptions);
    ServerFront front(server->Port());

    Phone ann("Ann", front.Url(), options.assets);
    // Ann's game waits for an opponent, and Bob's first random game joins it.
    ann.Run("tap randomOpponentButton;" + PlayIn(4) + "until MatchResultPopup");
    ann.Run("tap nextButton; until MultiplayerPopup");
    {
        // The block ends this process before another one opens the same data folder.
        Phone bob("Bob", front.Url(), options.assets, {"--data-dir", bobsData});
        bob.Run("tap randomOpponentButton; until GameplayScreen; settle");
        front.Close();
        server.reset();
        bob.Run(PlayIn(3) + "until GeneralMessagePopup");
        EXPECT_EQ(bob.TextOf("message"), Term("oops_try_again"));
        bob.Run("tap okayButton; until MultiplayerPopup");
        // Bob's game ends with its result unsent, so only the data folder carries it to the next
        // start.
        EXPECT_EQ(bob.Quit(), 0);
    }

    server.emplace(database, 0, serverOptions);
    front.PointAt(server->Port());
    // Two hours are 7200 seconds against the turn's 600. Written before Bob's game starts, so his
    // sign-in already falls in the later time.
    ASSERT_TRUE(WriteFile(clockOffset, std::to_string(2 * 3600)));
    Phone bob(Phone::Again{bobsData}, front.Url(), options.assets);
    bob.Run("wait 2");
    // The stored results are gone from the settings, although Bob has not opened the hub since the
    // start.
    EXPECT_TRUE(bob.Run("setting " + std::string(Globals::UnsentResultsKey))["value"].IsNull());
    ann.Run("tap lastGamesButton; until LastGamesPopup; wait 1");
    EXPECT_EQ(ann.TextOf("middleTextElement"), "Lost to Bob");
    bob.Run(
        "tap multiplayerButton; until MultiplayerPopup; tap lastGamesButton; until LastGamesPopup; wait 1");
    EXPECT_EQ(bob.TextOf("middleTextElement"), "Won against Ann");
    EXPECT_EQ(ann.Quit(), 0);
    EXPECT_EQ(bob.Quit(), 0);
}

TEST_F(Versus, AStoredResultThatIsDamagedOrNamesAGameThatIsGoneCostsNothing) {
    const Account me = Me();
    Globals& globals = Game().App().globals;
    const std::string server = Game().App().network.Session().Identity();
    // One text that cannot be parsed, and one that is well formed and names this server and this
    // player, but a game that the server does not have.
    const std::string stored[] = {
        "{broken", WriteRecords(std::vector<UnsentResult>{
                                    {.server = server, .userId = me.id, .gameId = 999, .points = 5}})
                       .Text()};
    for (const std::string& value : stored) {
        SCOPED_TRACE(value);
        globals.Store().SetString(Globals::UnsentResultsKey, value);
        OpenHub();
        Run("wait 2");
        EXPECT_THAT(Popups(), ElementsAre("MultiplayerPopup"));
        // The one is read as no results at all, the other is dropped after the server's answer.
        // Neither brings up a message.
        EXPECT_THAT(globals.UnsentResults(), IsEmpty());

        Run("tap randomOpponentButton;" + PlayIn(3) + "until MatchResultPopup");
        EXPECT_EQ(TextOf("matchResultText"), Term("well_done"));
        Run("back; back");
        ExpectHub();
        // The key itself is gone, so the next start has nothing left to try.
        EXPECT_FALSE(globals.Store().HasKey(Globals::UnsentResultsKey));
        // The refusal concerned a game and not the account, so the player stays signed in as
        // before.
        EXPECT_EQ(Me().token, me.token);
        // Back to the map, from where the next case opens the hub again.
        Run("back");
    }
    EXPECT_EQ(GamesCounted(), 2);
}

TEST_F(Versus, AServerStartedOnANewDatabaseGivesThePlayerOneNewAccountAndKeepsTheProgress) {
    const TemporaryFolder folder;
    std::optional<HostedServer> server(std::in_place, folder.Path() / "first evening.db", 0);
    // The address stays the same across the two servers, so to the game it is one server that no
    // longer knows its token.
    ServerFront front(server->Port());
    options.server = front.Url();
    PrepareLevel(14);
    OpenHub();
    GetPlayer().SetCoins(1234);
    GetPlayer().SetBoosterHammerCount(8);
    GetPlayer().SetName("Heron");
    Run("tap randomOpponentButton;" + PlayIn(3) + "until MatchResultPopup; back; back");
    ExpectHub();
    // Kept for the comparison after the restart, along with the token.
    const std::string levels = GetPlayer().GetUserInfo().user.ConvertLevelDataArrayToString();
    const std::string token = Run("setting glintfallToken")["value"].AsString();

    // What the match left in flight is answered first.
    Run("wait 2");
    front.Close();
    server.reset();
    // A database of its own, in which no account exists yet.
    server.emplace(folder.Path() / "second evening.db", 0);
    front.PointAt(server->Port());
    // The hub counts the games first, which tells that the server has forgotten the account.
    Run("tap randomOpponentButton; until VersusPopup;" + PlayIn(3) + "until MatchResultPopup");
    EXPECT_EQ(TextOf("matchResultText"), Term("well_done"));
    Run("back; back");
    ExpectHub();
    // A new start signs in again, so that what follows is read from the server's copy.
    Quit();
    OpenHub();

    // Several requests meet the refusal, and together they make one account.
    EXPECT_EQ(CountAccounts(folder.Path() / "second evening.db"), 1);
    EXPECT_NE(Run("setting glintfallToken")["value"].AsString(), token);
    // What the record has after a start is the server's copy.
    EXPECT_EQ(std::tuple(GetPlayer().CurrentLevel(), GetPlayer().Coins(), GetPlayer().BoosterHammerCount(),
                         GetPlayer().Name()),
              std::tuple(14, 1234, 8, "Heron"));
    EXPECT_EQ(GetPlayer().GetUserInfo().user.ConvertLevelDataArrayToString(), levels);
    // One match before the change and one after it. The count outlasts the new account.
    EXPECT_EQ(GamesCounted(), 2);
}

TEST_F(Versus, ANetworkThatAsksForAPasswordCostsATryAndNotTheAccount) {
    const TemporaryFolder folder;
    const HostedServer server(folder.Path() / "evening.db", 0);
    RawServer network;
    // Passes the traffic through until a case puts a fixed reply in its place.
    network.RespondWith(RawServer::Relay(server.Port()));
    options.server = network.Url();
    OpenHub();
    const std::string token = Run("setting glintfallToken")["value"].AsString();
    ASSERT_NE(token, "");

    // Both have the status of a refused token but not the server's own words for it: one is a page
    // for a browser, the other has no body.
    const std::pair<const char*, std::string> signIns[] = {
        {"a sign-in page", RawServer::Reply(401, "<html><h1>Welcome, guest</h1>Sign in to go on.</html>",
                                            "WWW-Authenticate: Basic realm=\"Guests\"\r\n"
                                            "Content-Type: text/html\r\n")},
        {"no body", RawServer::Reply(401, "", "WWW-Authenticate: Basic realm=\"Guests\"\r\n")},
    };
    for (const auto& [name, signIn] : signIns) {
        SCOPED_TRACE(name);
        network.AnswerWith(signIn);
        Run("tap randomOpponentButton; until GeneralMessagePopup; wait 2");
        EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
        Run("tap okayButton");
        ExpectHub();

        // The network lets the requests through again, and the same account has to go on working.
        network.RespondWith(RawServer::Relay(server.Port()));
        Run("tap randomOpponentButton; until VersusPopup;" + PlayIn(3) + "until MatchResultPopup");
        EXPECT_EQ(TextOf("matchResultText"), Term("well_done"));
        Run("back; back");
        ExpectHub();
        EXPECT_EQ(Run("setting glintfallToken")["value"].AsString(), token);
    }
    // Neither reply was taken for a lost account, or there would be a second one here.
    EXPECT_EQ(CountAccounts(folder.Path() / "evening.db"), 1);
}

TEST_F(Versus, AServerThatRefusesEveryAccountGivesOneErrorATryAndLosesNothing) {
    // A creation that succeeds, with a token that the third case refuses as well.
    constexpr std::string_view AnAccount = R"({"token":{"Token":"issued"},"user":{"id":8,"username":"Fox"}})";
    struct Case {
        const char* name;
        std::string refusal;
        /// The reply to an account creation.
        std::string creation;
        /// Each request that needs an account tries again while none could be made.
        std::optional<int> creations;
    };
    // The first case must make no account at all. The second cannot say how many attempts there
    // are. The third makes one, and the refusal of the new token must not lead to another.
    const Case cases[] = {
        // Not the server's own refusal, so the account is kept.
        {"a refusal that cannot be read", RawServer::Reply(401, "\x01<html>{"),
         RawServer::Reply(200, AnAccount), 0},
        {"the creation fails", RawServer::Reply(401, R"({"short":"unauthorized"})"), "", std::nullopt},
        {"the new account is refused too", RawServer::Reply(401, R"({"short":"unauthorized"})"),
         RawServer::Reply(200, AnAccount), 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RawServer server;
        server.RespondWith([&each](const std::string& request) {
            return request.starts_with("POST /api/v2/auth/createUser") ? each.creation : each.refusal;
        });
        const TemporaryFolder data;
        // Each case has a server and a data folder of its own, so nothing is left from the case
        // before.
        options.dataFolder = data.Path();
        options.server = server.Url();
        // Writes a player who has progress and a token that the server will refuse, before the
        // game starts.
        Prepare([&server](Player& player) {
            player.SetCoins(777);
            player.SetCurrentLevel(9);
            player.SetGameLaunchesCount(10);
            player.GetUserInfo().token.Token = "forgotten";
            player.GetUserInfo().user.id = 3;
            player.GetGlobals().SetGlintfallToken("forgotten");
            // Ties the stored token to this server's identity.
            player.GetGlobals().Store().SetString("tokenServer",
                                                  ServerAddress::Remote(server.Url()).identity);
        });

        OpenHub();
        for (int attempt = 0; attempt < 2; ++attempt) {
            Run("tap randomOpponentButton; until GeneralMessagePopup; wait 2");
            // One message over the hub, however many requests failed behind it.
            EXPECT_THAT(Popups(), ElementsAre("MultiplayerPopup", "GeneralMessagePopup"));
            EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
            Run("tap okayButton");
            ExpectHub();
        }
        Quit();
        OpenHub();
        // Read after another start, so the coins and the level have survived on disk and not only
        // in memory.
        EXPECT_EQ(std::tuple(GetPlayer().Coins(), GetPlayer().CurrentLevel()), std::tuple(777, 9));
        const std::vector<std::string> requests = server.Requests();
        if (each.creations) {
            // Counts over both starts and both tries, so a creation repeated at any of them would
            // show.
            EXPECT_EQ(std::ranges::count_if(requests,
                                            [](const std::string& request) {
                                                return request.starts_with("POST /api/v2/auth/createUser");
                                            }),
                      *each.creations);
        }
        // The game has to be closed before its server and its data folder go at the end of the
        // loop's body.
        Quit();
    }
}

}  // namespace
}  // namespace glintfall
