// The account and the profile, against the real server.
#include <gmock/gmock.h>

#include "support/base/LogCapture.h"
#include "support/online/OnlineFixture.h"
#include "support/online/ServerFront.h"
#include "support/server/AccountCount.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using Text = const std::string&;
using Heard = std::vector<std::string>;

// Requests are compared as lines of method and path, in the form that http.Lines() gives.
constexpr const char* Create = "POST v2/auth/createUser";
constexpr const char* Push = "POST v2/auth/updateUser";
constexpr const char* Fetch = "GET v1/profile";

// Runs a client session against a real server on the loopback interface. The device keeps the
// stored settings while sessions come and go, so Restart() stands for a new run of the game on the
// same device.
class AccountTest : public testing::Test {
protected:
    // The body runs after the members below are constructed, so the server and the device are
    // ready for the first session.
    AccountTest() { Restart(); }

    void Restart() { Restart(ServerAddress::Remote(server.Url())); }
    void Restart(ServerAddress address) {
        // The old session ends before the new one reads the device. Listeners belong to a session,
        // so they are added again each time, and a test that adds its own must do the same after a
        // restart.
        s.reset();
        s.emplace(device, std::move(address));
        s->Listen(s->network.OnGetUser, "got user");
        s->Listen(s->network.GetUserError, "fetch failed");
    }

    // Each setter may start a push, and Settle() lets the traffic finish before the caller goes
    // on.
    void PlayTo(int level, int coins) {
        s->player.SetCurrentLevel(level);
        s->player.SetCoins(coins);
        s->Settle();
    }

    /// The same account on a second device.
    void PlayElsewhere(int level, int coins) {
        OnlineFixture other(server.Url());
        // Copying the whole record takes the token along, which makes the other device act for the
        // same account. This session learns nothing of it until its next fetch.
        other.player.GetUserInfo() = s->player.GetUserInfo();
        other.player.SetCurrentLevel(level);
        other.player.SetCoins(coins);
        other.Settle();
    }

    UserData ServerCopy() { return ServerCopy(server); }
    UserData ServerCopy(const LoopbackServer& from) {
        // Reads through a client of its own, so that looking at the server changes neither the
        // record nor the request list of the session under test. It goes by the session's current
        // user id, which must be known to that server.
        OnlineFixture reader(from.Url());
        reader.network.GetUser(std::to_string(s->User().id), true);
        reader.Settle();
        return reader.User();
    }

    void DamageTheRecord() {
        // Only the record becomes unreadable. The token has a key of its own, so the next session
        // still knows its account.
        device.globals.SetUserInfo("{broken");
        Restart();
    }

    LogCapture log;
    // The session is declared last and so destroyed first, while the server and device it uses
    // still exist.
    LoopbackServer server;
    OnlineDevice device;
    std::optional<OnlineSession> s;
};

TEST_F(AccountTest, WaitingOperationsShareOneCreationAndCarryItsToken) {
    s->player.SetCurrentLevel(4);
    // The newer request for friends takes the place of this one, so "superseded" must not be heard
    // and a single friends request goes out. None of the four operations has a token yet, and they
    // wait for the same creation.
    s->network.GetFriendList(s->Note<const NetworkController::Friends&>("superseded"), {});
    s->network.GetFriendList(s->Note<const NetworkController::Friends&>("friends"), {});
    s->network.Login(s->Note<Text>("login failed"));
    s->Listen(s->network.OnGetOpponents, "games");
    s->network.GetOpponents();

    EXPECT_THAT(s->Outcomes(), ElementsAre("got user", "friends", "games"));
    EXPECT_THAT(s->http.Lines(), ElementsAre(Create, Push, "GET v2/friends/", "GET v1/games"));
    EXPECT_EQ(ServerCopy().currentLevel, 4);
    // The token is stored twice, under its own key and inside the record, and both must agree. It
    // must not appear in the log.
    const std::string token = device.globals.GlintfallToken();
    EXPECT_EQ(UserInfo::CreateFromJson(device.globals.UserInfo()).token.Token, token);
    EXPECT_FALSE(log.Contains(token));
}

TEST_F(AccountTest, EveryWaitingOperationHearsOfAFailedCreationAndTheNextTriesAgain) {
    // Starts two operations that need an account, answers the held creation with the given
    // response and returns what was heard. Outcomes() covers what came since its last call, so the
    // two meetings are judged apart.
    const auto meet = [this](const HttpResponse& response) {
        s->network.GetFriendList({}, s->Note<Text>("friends failed"));
        s->network.Login(s->Note<Text>("login failed"));
        s->http.AnswerHeld(response);
        return s->Outcomes();
    };
    s->http.Hold("createUser");
    EXPECT_THAT(meet({.error = "down"}), ElementsAre("friends failed", "login failed"));
    // Errors in the body of a 200 count as a failed creation too. Both operations hear of it,
    // although the user event is raised as well. The hold is still in force from before, so this
    // second attempt is also answered by hand.
    EXPECT_THAT(meet({.status = 200, .body = R"({"errors":["full"]})"}),
                ElementsAre("friends failed", "login failed", "got user"));
    EXPECT_THAT(s->http.Lines(), ElementsAre(Create, Create));
}

TEST_F(AccountTest, ATokenOnlyInTheSettingsKeyIsUsed) {
    s->LogIn();
    // Empties the token in the record alone. The one under the settings key must do, or a second
    // creation would show in the request list.
    s->player.GetUserInfo().token = {};
    s->network.GetFriendList(s->Note<const NetworkController::Friends&>("friends"), {});

    EXPECT_THAT(s->Outcomes(), Contains("friends"));
    EXPECT_THAT(s->http.Lines(), Contains(Create).Times(1));
}

TEST_F(AccountTest, PushesReachTheServerInOrderAndOnlyTheNewestIsAnswered) {
    s->LogIn();
    s->heard.clear();
    s->http.requests.clear();
    s->http.Hold("updateUser");
    // The push with 1 is held on its way, the one with 2 waits behind it, and the one with 3
    // replaces that. So two requests reach the server, the last with 3, and the callbacks for 1
    // and 2 stay silent.
    for (const int coins : {1, 2, 3}) {
        s->User().coins = coins;
        s->network.UpdateUserInfo(s->player.GetUserInfo(), s->Note<Text, int>(std::to_string(coins)), {});
    }
    s->http.Release();

    EXPECT_THAT(s->Outcomes(), ElementsAre("3"));
    EXPECT_THAT(s->http.Lines(), ElementsAre(Push, Push));
    EXPECT_EQ(ServerCopy().coins, 3);
}

TEST_F(AccountTest, ARenameIsAskedForAndNotApplied) {
    // This player has to log in so that the server holds a name that is already taken.
    OnlineFixture other(server.Url());
    other.LogIn();
    s->LogIn();
    s->heard.clear();
    const std::string name = s->player.Name();
    // The new name is passed beside the record, not written into it. Success is noted as "ok" plus
    // its code, which is empty here, and failure as the bare code.
    const auto rename = [this](Text newName) {
        s->network.UpdateUserInfo(s->player.GetUserInfo(),
                                  {*s, [this](Text code, int) { s->heard.push_back("ok" + code); }}, newName,
                                  {*s, [this](Text code) { s->heard.push_back(code); }});
        return s->Outcomes();
    };

    EXPECT_THAT(rename(other.player.Name()), ElementsAre("username_taken"));
    EXPECT_THAT(rename("Heron"), ElementsAre("ok"));
    EXPECT_EQ(ServerCopy().username, "Heron");
    // The server has the new name, but the local record keeps the old one: applying it is left to
    // the caller.
    EXPECT_EQ(s->player.Name(), name);
}

// One meeting of a local record at level 5 with a server copy. The server's date is in UTC, the
// local one has no zone and is read as local time.
struct SyncCase {
    const char* name;
    const char* serverDate;
    int serverLevel;
    const char* localDate;
    bool serverWins;
    int hoursAheadOfUtc = 0;
};

TEST_F(AccountTest, TheServerWinsOnlyWithALaterDayAndAHigherLevel) {
    // Days are compared in local time. At UTC+10, 23:00Z on 2 March is 09:00 on 3 March, a later
    // day than the local evening of the 2nd. At UTC-8, 04:00Z on 3 March is 20:00 on the 2nd, the
    // same day. An unreadable server date lets the local record win, and an unreadable local date
    // lets the server win.
    const SyncCase cases[] = {
        {"later and higher", "2026-03-03T00:00:01Z", 6, "2026-03-02T23:59:59", true},
        {"later, same level", "2026-03-03T12:00:00Z", 5, "2026-03-02T12:00:00", false},
        {"higher, later the same day", "2026-03-02T23:00:00Z", 6, "2026-03-02T01:00:00", false},
        {"the server's date is unreadable", "soon", 6, "2026-03-02T12:00:00", false},
        {"the local date is unreadable", "2020-01-01T00:00:00Z", 6, "02/03/26", true},
        {"the next morning, east of UTC", "2026-03-02T23:00:00Z", 6, "2026-03-02T20:00:00", true, 10},
        {"the same evening, west of UTC", "2026-03-03T04:00:00Z", 6, "2026-03-02T12:00:00", false, -8},
    };
    s->LogIn();
    for (const SyncCase& each : cases) {
        SCOPED_TRACE(each.name);
        s->home.clock.ChangeUtcOffset(TimeSpan::FromHours(each.hoursAheadOfUtc));
        // Brings the local record back to the same state, since a case that the server won has
        // left it with 9 coins and level 6.
        PlayTo(5, 500);
        s->heard.clear();
        s->http.requests.clear();
        // Written straight into the record after the play above, so that the login compares the
        // date of this case.
        s->User().userUpdatedAt = each.localDate;
        const UserDataResponse copy = {.id = s->User().id,
                                       .userUpdatedAt = each.serverDate,
                                       .currentLevel = each.serverLevel,
                                       .coins = 9};

        // The first fetch is answered with the made-up copy. After the release a second fetch, if
        // there is one, reaches the real server.
        s->http.Hold("profile");
        s->LogIn();
        s->http.AnswerHeld({.status = 200, .body = WriteRecord(copy).Text()});
        s->http.Release();

        EXPECT_THAT(s->Outcomes(), ElementsAre("got user"));
        // A server copy that wins is taken at once. Otherwise the local record is pushed and then
        // fetched again.
        EXPECT_EQ(s->http.Lines(), (each.serverWins ? std::vector<std::string>{Fetch}
                                                    : std::vector<std::string>{Fetch, Push, Fetch}));
        EXPECT_EQ(s->player.Coins(), each.serverWins ? 9 : 500);
        EXPECT_EQ(s->player.BoosterHammerCount(), 5) << "the copy's empty extra data must not be taken";
    }
}

TEST_F(AccountTest, WhatThePlayerDoesDuringTheSecondFetchIsKept) {
    s->LogIn();
    s->heard.clear();
    // The second login fetches and then pushes. Holding its push gives a fixed point from which
    // the following fetch can be caught: the hold on "profile" has to be set before Settle() lets
    // the login get that far.
    s->http.Hold("updateUser");
    s->LogIn();
    s->http.Release();
    s->http.Hold("profile");
    s->Settle();

    s->player.SetCurrentLevel(2);
    // This copy is older than the player's step to level 2 made while the fetch was open.
    const UserDataResponse stale = {
        .id = s->User().id, .score = 40, .gamesWonCount = 2, .currentLevel = 1, .level = "Expert"};
    s->http.AnswerHeld({.status = 200, .body = WriteRecord(stale).Text()});

    EXPECT_THAT(s->Outcomes(), ElementsAre("got user"));
    // What the player can change locally survives, here the level and the coins, while score,
    // games won and rank are taken from the server's copy.
    EXPECT_EQ(std::tuple(s->player.CurrentLevel(), s->player.Coins()), std::tuple(2, 200));
    EXPECT_EQ(std::tuple(s->User().score, s->User().gamesWonCount, s->User().level),
              std::tuple(40, 2, "Expert"));
}

TEST_F(AccountTest, AFetchEndsEvenIfThePlayerPushesInTheMiddleOfIt) {
    s->LogIn();
    s->heard.clear();
    s->http.Hold("updateUser");
    s->LogIn();
    // This push is newer than the one the login is waiting for, and only the newest is answered.
    // The login must still end, and with exactly one event.
    s->player.SetCoins(77);
    s->http.Release();

    EXPECT_THAT(s->Outcomes(), ElementsAre("got user"));
    EXPECT_EQ(s->player.Coins(), 77);
    EXPECT_EQ(ServerCopy().coins, 77);
}

TEST_F(AccountTest, AWaitingPushDoesNotOverwriteTheCopyThatHasJustWon) {
    s->LogIn();
    // The push with 1 coin is held and the one with 2 waits behind it. Both come from a record at
    // level 1.
    s->http.Hold("updateUser");
    s->player.SetCoins(1);
    s->player.SetCoins(2);
    // Two days later on the server's clock, so that the other device's progress has a later day as
    // well as a higher level and wins at the login.
    server.Jump(TimeSpan::FromDays(2));
    PlayElsewhere(30, 900);
    s->LogIn();
    // The held push fails without having reached the server. That would be the turn of the waiting
    // one, which must not carry level 1 over the copy at level 30.
    s->http.AnswerHeld({.error = "lost"});
    s->http.Release();
    s->Settle();

    EXPECT_EQ(s->player.CurrentLevel(), 30);
    EXPECT_EQ(ServerCopy().currentLevel, 30);
}

TEST_F(AccountTest, ARecordThatReplacedADamagedOneIsNotPushedAndGetsTheProgressBack) {
    s->LogIn();
    PlayTo(30, 900);
    DamageTheRecord();

    // The second run shows that the guard outlives a restart. As long as no fetch has succeeded, a
    // push fails on the device without a request, since it would replace level 30 on the server
    // with the new record.
    for (int run = 0; run < 2; ++run) {
        s->Listen(s->player.UpdatePlayerError, "push failed");
        s->http.Hold("profile");
        s->LogIn();
        s->http.AnswerHeld({.error = "down"});
        // The coins differ from run to run, so that each run has something new to push.
        PlayTo(2, 10 + run);
        EXPECT_THAT(s->Outcomes(), ElementsAre("fetch failed", "push failed"));
        EXPECT_THAT(s->http.Lines(), Not(Contains(Push)));
        Restart();
    }

    s->network.GetUser();
    EXPECT_THAT(s->Outcomes(), ElementsAre("got user"));
    // The restart makes the session read the record from the device, which shows that the
    // recovered progress was stored and not just held in memory.
    Restart();
    EXPECT_EQ(std::tuple(s->player.CurrentLevel(), s->player.Coins()), std::tuple(30, 900));
}

TEST_F(AccountTest, ANewRecordThatIsFurtherOnKeepsItsProgressAndTakesTheAccountsName) {
    s->LogIn();
    s->User().facebookId = "55";
    s->player.SetName("Heron");
    s->Settle();
    DamageTheRecord();
    // Level 3 is beyond what the account has on the server, so here the new record wins. The name
    // and the Facebook id were lost with the damaged record and must come from the account before
    // the push, or the push would wipe them.
    PlayTo(3, 42);
    s->LogIn();

    const UserData copy = ServerCopy();
    EXPECT_EQ(std::tuple(copy.currentLevel, copy.coins, copy.username, copy.facebookId),
              std::tuple(3, 42, "Heron", "55"));
}

TEST_F(AccountTest, AnOlderBuildsTokenAdoptedDuringACreationKeepsItsAccount) {
    OnlineFixture older(server.Url());
    older.player.SetCurrentLevel(30);
    older.LogIn();
    const std::string token = older.globals.GlintfallToken();

    // The map asks for the friends before it looks for such a token.
    s->network.GetFriendList({}, {});
    // The creation started by the request for friends is still under way. Its late answer must not
    // replace the token adopted here, or the player would lose the account at level 30.
    device.globals.SetGlintfallToken(token);
    s->network.GetUserWithToken(token);
    s->Settle();

    EXPECT_EQ(s->network.Session().Token(), token);
    EXPECT_EQ(s->player.CurrentLevel(), 30);
}

TEST_F(AccountTest, EachServerGetsOnlyItsOwnToken) {
    LoopbackServer second;
    // Takes the first account on the second server, so that the player's id there differs from the
    // one on the first.
    OnlineFixture resident(second.Url());
    resident.LogIn();
    s->LogIn();
    PlayTo(8, 800);
    const UserInfo first = s->player.GetUserInfo();
    const auto carriesFirstToken = testing::Field(
        &HttpRequest::headers, Contains(testing::Pair("authorization", "Bearer " + first.token.Token)));

    // Puts the first server's token under the old key, as if left by an older build. A start
    // against the second server must remove it without sending it there.
    device.store.SetString(Globals::OldTokenKey, first.token.Token);
    Restart(ServerAddress::Remote(second.Url()));
    EXPECT_FALSE(device.store.HasKey(Globals::OldTokenKey));
    // A run that ends before the login must not leave the token behind for the next.
    Restart(ServerAddress::Remote(second.Url()));
    s->LogIn();
    PlayTo(9, 900);
    EXPECT_THAT(s->http.requests, Each(Not(carriesFirstToken)));
    EXPECT_EQ(ServerCopy(second).coins, 900);
    // The login on the second server made an account of its own, yet the progress went along with
    // the player.
    EXPECT_NE(s->User().id, first.user.id);

    // Back at the first server the session finds that server's account again, both id and name.
    Restart();
    EXPECT_EQ(std::tuple(s->User().id, s->player.Name()), std::tuple(first.user.id, first.user.username));
    s->LogIn();
    // A fetch, a push and a second fetch, each with the first token. Level 9, reached on the other
    // server, is ahead of the 8 stored here and is therefore pushed.
    EXPECT_THAT(s->http.requests, ElementsAre(carriesFirstToken, carriesFirstToken, carriesFirstToken));
    EXPECT_EQ(ServerCopy().currentLevel, 9);
}

TEST_F(AccountTest, TheBuiltInServerIsOneServerWhateverItsPort) {
    Restart(ServerAddress::BuiltIn(server.Port()));
    s->LogIn();
    const std::string token = s->network.Session().Token();
    ASSERT_NE(token, "");

    // The token is kept for the built-in server as such, so another port must not look like
    // another server. Nothing needs to listen there, as no request is made.
    Restart(ServerAddress::BuiltIn(server.Port() + 1));
    EXPECT_EQ(s->network.Session().Token(), token);
}

/// A host who starts the server anew on an empty database, at the same address.
class ForgetfulServerTest : public testing::Test {
protected:
    // Runs after the members are constructed, as Restart() needs both the front and the device.
    ForgetfulServerTest() { Restart(); }

    // The front keeps its address while the server behind it changes, so to the client it remains
    // the same server.
    void Restart() { Restart(ServerAddress::Remote(front.Url())); }
    void Restart(ServerAddress address) {
        s.reset();
        s.emplace(*device, std::move(address));
        s->Listen(s->network.OnGetUser, "got user");
        s->Listen(s->network.OnGetOpponents, "games");
        s->Listen(s->network.OnGetOpponentsError, "games failed");
    }

    void ReplaceDatabase() {
        // The front is closed before the server behind it goes. The increment selects a new file,
        // which makes the database empty, and Accounts() counts in that file from then on.
        front.Close();
        server.reset();
        server.emplace(Database(++_replacements));
        front.PointAt(server->Port());
    }
    int Accounts() const { return CountAccounts(Database(_replacements)); }
    /// A device of its own, on a database that has never seen it.
    void StartAfresh() {
        // The session refers to the device and must go before the device is replaced.
        s.reset();
        device.emplace();
        ReplaceDatabase();
        Restart();
    }

    /// To its end, and forgets what it has heard.
    void LogIn() {
        s->LogIn();
        s->heard.clear();
    }
    /// What the player has made of the game, which a push carries, but for the name that a server gives.
    std::string Progress() {
        UpdateUserData progress = UpdateUserData::From(s->User());
        // The name is left out because a new account may have to take another one. The rest can be
        // compared before and after a loss.
        progress.username.clear();
        return progress.SaveToString();
    }

    void AskForFriends() {
        s->network.GetFriendList(s->Note<const Friends&>("friends"), s->Note<Text>("friends failed"));
    }

    UserData ServerCopy() {
        // Goes straight to the server and not through the front, with a client that leaves the
        // session alone.
        OnlineFixture reader(server->Url());
        reader.network.GetUser(std::to_string(s->User().id), true);
        reader.Settle();
        return reader.User();
    }

    /// Another player who has started on the server as it is now.
    std::string NewcomersName(const std::string& chosen = "") {
        OnlineFixture newcomer(server->Url());
        newcomer.LogIn();
        if (!chosen.empty()) {
            newcomer.player.SetName(chosen);
            newcomer.Settle();
        }
        return newcomer.player.Name();
    }

    /// "Heron" with 300 coins loses the account to a new database, in which a newcomer may take the name.
    void LoseTheAccountOfHeron(bool takenThere) {
        LogIn();
        s->player.SetName("Heron");
        s->player.SetCoins(300);
        s->Settle();
        ReplaceDatabase();
        if (takenThere) {
            NewcomersName("Heron");
        }
        // The loss shows only when a request is refused for its token. That request fails, and the
        // new account is left to the next one that needs it.
        AskForFriends();
        EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed"));
    }
    /// The new account claims "Heron" where a newcomer has it, and the run ends before its first push is
    /// answered.
    void LeaveAClaimThatMeetsATakenName() {
        LoseTheAccountOfHeron(true);
        // The account is created and the friends arrive, but the push that claims the name stays
        // held. The claim is therefore still undecided on the device.
        s->http.Hold("updateUser");
        AskForFriends();
        EXPECT_THAT(s->Outcomes(), ElementsAre("got user", "friends"));
    }

    using Friends = NetworkController::Friends;

    LogCapture log;
    TemporaryFolder folder;
    // The folder is declared above because the database path needs it. The number is given as 0
    // because _replacements is declared further down and is not initialized yet at this point.
    std::optional<LoopbackServer> server{std::in_place, Database(0)};
    /// The address of the server, whichever database it has.
    ServerFront front{server->Port()};
    // Optional, so that StartAfresh() can swap it. It stands before the session, which is
    // destroyed first.
    std::optional<OnlineDevice> device{std::in_place};
    std::optional<OnlineSession> s;

private:
    std::filesystem::path Database(int replacement) const {
        return folder.Path() / fmt::format("{}.db", replacement);
    }

    int _replacements = 0;
};

TEST_F(ForgetfulServerTest, ARefusedTokenIsLostAndTheNextNeedMakesOneAccountForTheLocalRecord) {
    LogIn();
    s->player.SetCurrentLevel(6);
    s->player.SetCoins(300);
    s->player.SetBoosterHammerCount(9);
    s->User().score = 120;
    s->Settle();
    const std::string progress = Progress();
    ReplaceDatabase();
    s->http.requests.clear();

    // Both carry the token that the server has forgotten.
    AskForFriends();
    s->network.GetOpponents();
    EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed", "games failed"));
    // The refusal clears the token and what belonged to the old account, such as id and score. It
    // does not yet create an account.
    EXPECT_EQ(s->network.Session().Token(), "");
    EXPECT_EQ(std::tuple(s->User().id, s->User().score), std::tuple(0, 0));
    EXPECT_EQ(Accounts(), 0);

    s->http.Hold("createUser");
    AskForFriends();
    // A creation that fails uses nothing up: the next request may try again.
    s->http.AnswerHeld({.error = "down"});
    EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed"));

    // A second request joins the creation under way.
    AskForFriends();
    s->network.GetOpponents();
    s->http.Release();
    EXPECT_THAT(s->Outcomes(), ElementsAre("got user", "friends", "games"));
    // In order: the two refused requests, the creation that failed, the one that worked, the push
    // of the local record, and then the two requests that had been waiting.
    EXPECT_THAT(s->http.Lines(), ElementsAre("GET v2/friends/", "GET v1/games", Create, Create, Push,
                                             "GET v2/friends/", "GET v1/games"));

    Restart();
    LogIn();
    AskForFriends();
    EXPECT_THAT(s->Outcomes(), ElementsAre("friends"));
    EXPECT_EQ(Accounts(), 1);
    EXPECT_EQ(Progress(), progress);
    // Level and coins came along with the push, but the score of 120 stayed with the lost account.
    EXPECT_EQ(std::tuple(s->User().currentLevel, s->User().coins, s->User().score), std::tuple(6, 300, 0));
    EXPECT_EQ(s->player.BoosterHammerCount(), 9);
}

TEST_F(ForgetfulServerTest, APushAfterTheLossWaitsForTheNewAccount) {
    LogIn();
    ReplaceDatabase();
    // This push carries the forgotten token, and its refusal is what reveals the loss.
    s->player.SetCoins(400);
    s->Settle();
    ASSERT_EQ(s->network.Session().Token(), "");
    s->http.requests.clear();

    // A session of level play alone: the second push joins the creation that the first has started.
    s->http.Hold("createUser");
    s->player.SetCoins(500);
    s->player.SetCoins(600);
    s->http.Release();
    EXPECT_THAT(s->Outcomes(), ElementsAre("got user"));
    EXPECT_THAT(s->http.Lines(), Contains(Create).Times(1));
    EXPECT_EQ(Accounts(), 1);
    // The new account has to end up with the latest value, not with the 500 that started the
    // creation.
    EXPECT_EQ(ServerCopy().coins, 600);
}

TEST_F(ForgetfulServerTest, TheNewAccountKeepsTheChosenNameUnlessTheServerHasItAlready) {
    struct Case {
        const char* name;
        bool takenThere;
    };
    for (const Case each : {Case{"free there", false}, Case{"another's there", true}}) {
        SCOPED_TRACE(each.name);
        LogIn();
        s->player.SetName("Heron");
        s->player.SetCoins(300);
        s->Settle();
        ReplaceDatabase();
        // The newcomer registers before the player's new account is made. That settles the numbers
        // in the given names, and in the second case it takes "Heron" first.
        const std::string newcomer = NewcomersName(each.takenThere ? "Heron" : "");

        // The loss, and a run that ends before the new account is made.
        AskForFriends();
        EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed"));
        s->http.Hold("createUser");
        AskForFriends();
        s->http.AnswerHeld({.error = "down"});
        EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed"));
        // The claim to the name has to survive the failed creation as well as this restart.
        Restart();
        AskForFriends();
        EXPECT_THAT(s->Outcomes(), ElementsAre("got user", "friends"));

        const UserData copy = ServerCopy();
        EXPECT_EQ(Accounts(), 2);
        EXPECT_EQ(s->player.Name(), copy.username);
        EXPECT_EQ(copy.coins, 300);
        // The newcomer's account is the first there, and the player's the second.
        EXPECT_EQ(copy.username, each.takenThere ? "Player2" : "Heron");
        EXPECT_EQ(newcomer, each.takenThere ? "Heron" : "Player1");
        // A further restart shows that the name which was settled on is also the one stored.
        Restart();
        EXPECT_EQ(s->player.Name(), copy.username);
    }
}

TEST_F(ForgetfulServerTest, AMoveToAnotherServerAndBackKeepsTheNameClaim) {
    struct Case {
        const char* name;
        /// The new account is made before the move, so that its fallback waits for the first push; or else
        /// the lost name waits for the new account.
        bool accountMade;
        /// Under the single keys of the previous build, which kept them for the server of the token in use.
        bool keptByThePreviousBuild;
    };
    const Case cases[] = {
        {"the lost name", false, false},
        {"the fallback", true, false},
        {"the lost name, as the previous build kept it", false, true},
        {"the fallback, as the previous build kept it", true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        StartAfresh();
        if (each.accountMade) {
            LeaveAClaimThatMeetsATakenName();
        } else {
            LoseTheAccountOfHeron(false);
        }
        // Moves the values from the per-server keys to the single ones, which gives the store the
        // layout of the previous build. A key that the case has not set is skipped.
        if (each.keptByThePreviousBuild) {
            for (const std::string_view key : {"lostAccountName", "nameClaimFallback"}) {
                const std::string perServer = fmt::format("{} {}", key, s->network.Session().Identity());
                if (device->store.HasKey(perServer)) {
                    device->store.SetString(key, device->store.GetString(perServer));
                    device->store.DeleteKey(perServer);
                }
            }
        }

        // A new server for each case, so the player is its first account and gets "Player1" there.
        const LoopbackServer elsewhere;
        Restart(ServerAddress::Remote(elsewhere.Url()));
        s->LogIn();
        EXPECT_EQ(s->player.Name(), "Player1") << "the claim is the other server's";
        // Back to the first server, where the claim must be taken up again: "Heron" if it is free,
        // the fallback if the newcomer has it.
        Restart();
        s->LogIn();

        EXPECT_THAT(s->Outcomes(), ElementsAre("got user"));
        // The newcomer is the first account there and holds "Heron", so the player's is the second.
        const std::string name = each.accountMade ? "Player2" : "Heron";
        const UserData copy = ServerCopy();
        EXPECT_EQ(std::tuple(s->player.Name(), copy.username, copy.coins), std::tuple(name, name, 300));
        // With the account made there are the newcomer and the player; otherwise there was no
        // newcomer and the player is alone.
        EXPECT_EQ(Accounts(), each.accountMade ? 2 : 1);
    }
}

TEST_F(ForgetfulServerTest, AFetchWhosePushMeetsATakenNameEndsWithTheFallback) {
    struct Case {
        const char* name;
        bool startUpLogin;
    };
    for (const Case each : {Case{"the start-up login", true}, Case{"the hub's fetch", false}}) {
        SCOPED_TRACE(each.name);
        StartAfresh();
        LeaveAClaimThatMeetsATakenName();
        Restart();
        // Both ways of fetching have to survive the refusal of the name. They differ in the
        // request they send, and thus in the expected line.
        if (each.startUpLogin) {
            s->network.Login(s->Note<Text>("login failed"));
        } else {
            s->network.GetUser();
        }

        EXPECT_THAT(s->Outcomes(), ElementsAre("got user"));
        const std::string fetch =
            each.startUpLogin ? Fetch : fmt::format("GET v2/auth/getUser/{}", s->User().id);
        // The refused push, the one under the fallback, and the second fetch.
        EXPECT_THAT(s->http.Lines(), ElementsAre(fetch, Push, Push, fetch));
        const UserData copy = ServerCopy();
        EXPECT_EQ(std::tuple(s->player.Name(), copy.username, copy.coins),
                  std::tuple("Player2", "Player2", 300));
    }
}

TEST_F(ForgetfulServerTest, APushThatWaitedBehindTheRefusedNameGoesOutUnderTheFallback) {
    StartAfresh();
    LeaveAClaimThatMeetsATakenName();
    Restart();
    s->Listen(s->player.UpdatePlayerError, "push failed");
    // Holds the replies and not the requests: the server has already refused the name while the
    // client does not know it yet.
    s->http.HoldReplies({"updateUser"});
    s->network.Login(s->Note<Text>("login failed"));
    s->Settle();
    // Made while the refusal of the claimed name is on its way back.
    s->player.SetCoins(400);
    // Replies are passed one at a time, and settling in between lets the client send what follows
    // from each, such as the push under the fallback, whose reply is then held in turn.
    while (s->http.PassHeldReply()) {
        s->Settle();
    }
    s->http.HoldReplies({});

    EXPECT_THAT(s->Outcomes(), ElementsAre("got user"));
    const UserData copy = ServerCopy();
    // The coins set in between must arrive, and under the fallback name: sent with "Heron" they
    // would have been refused again.
    EXPECT_EQ(std::tuple(s->player.Name(), copy.username, copy.coins), std::tuple("Player2", "Player2", 400));
}

TEST_F(ForgetfulServerTest, ALateRefusalOfTheLostTokenLeavesTheNewAccountAlone) {
    LogIn();
    ReplaceDatabase();
    // This request sets out with the old token and is held until the account has been replaced.
    s->http.Hold("v1/games");
    s->network.GetOpponents();
    AskForFriends();
    EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed"));
    AskForFriends();
    EXPECT_THAT(s->Outcomes(), ElementsAre("got user", "friends"));
    const std::string token = s->network.Session().Token();

    // Now the server refuses the old token. The refusal concerns a token no longer in use, so the
    // new one must stay, both in the session and on the device.
    s->http.Release();
    EXPECT_THAT(s->Outcomes(), ElementsAre("games failed"));
    EXPECT_EQ(s->network.Session().Token(), token);
    EXPECT_EQ(device->globals.GlintfallToken(), token);
    EXPECT_EQ(Accounts(), 1);
}

TEST_F(ForgetfulServerTest, AServerThatRefusesTheNewAccountTooGetsNoMoreOfThem) {
    LogIn();
    s->player.SetCoins(300);
    s->Settle();
    ReplaceDatabase();
    AskForFriends();
    EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed"));

    // An account that the server does not know from the start.
    s->http.Hold("createUser");
    AskForFriends();
    // The client gets an account that the real server has not made, so the push with its token is
    // refused straight away.
    s->http.AnswerHeld(
        {.status = 200, .body = R"({"token":{"Token":"unknown"},"user":{"id":5,"username":"X"}})"});
    s->http.Release();
    // The push after the creation tells the waiting request of its failure too.
    EXPECT_THAT(s->Outcomes(), ElementsAre("got user", "friends failed", "friends failed"));
    // Nor does a page of a network in between count as the server's acceptance.
    s->http.Hold("v2/friends/");
    AskForFriends();
    s->http.AnswerHeld({.status = 200, .body = "<html>Welcome to the guest network</html>"});
    s->http.Release();
    EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed"));

    // The bound is kept with the account while the game is pointed at another server.
    const LoopbackServer elsewhere;
    // In each run the refused token is kept and no creation is sent, which bounds the number of
    // accounts made for one loss. The trip to the other server after the second run must not lift
    // that bound in the third.
    for (int run = 0; run < 3; ++run) {
        s->http.requests.clear();
        s->LogIn();
        AskForFriends();
        s->network.GetOpponents();
        EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed", "games failed"));
        EXPECT_THAT(s->http.Lines(), ElementsAre(Fetch, "GET v2/friends/", "GET v1/games"));
        EXPECT_EQ(s->network.Session().Token(), "unknown");
        if (run == 1) {
            Restart(ServerAddress::Remote(elsewhere.Url()));
            s->LogIn();
        }
        Restart();
    }
    EXPECT_EQ(Accounts(), 0);
    EXPECT_EQ(s->player.Coins(), 300);
}

TEST_F(ForgetfulServerTest, ARunMakesAtMostOneAccountForALoss) {
    LogIn();
    for (int replacement = 0; replacement < 2; ++replacement) {
        ReplaceDatabase();
        AskForFriends();
        EXPECT_THAT(s->Outcomes(), ElementsAre("friends failed"));
        AskForFriends();
        // The first loss of the run is made good with a new account. After the second the request
        // just fails again, so the new database has 0 accounts, which is 1 - replacement.
        const Heard expected = replacement == 0 ? Heard{"got user", "friends"} : Heard{"friends failed"};
        EXPECT_EQ(s->Outcomes(), expected);
        EXPECT_EQ(Accounts(), 1 - replacement);
    }
    // The refused token is kept for the rest of the run. After the restart below, an account may
    // be made again.
    EXPECT_NE(s->network.Session().Token(), "");

    Restart();
    LogIn();
    AskForFriends();
    EXPECT_THAT(s->Outcomes(), ElementsAre("got user", "friends"));
    EXPECT_EQ(Accounts(), 1);
}

}  // namespace
}  // namespace glintfall
