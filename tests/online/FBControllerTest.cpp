/*
 * Runs the social login controller through logging in and out, changing accounts and sharing, with
 * a scripted social network on one side and a loopback game server on the other. Each player is a
 * session of its own on the shared server, so two players with the same social id act as two
 * devices of one person. Controller events are written as short words into a list, and the tests
 * compare that list, in order, with what they expect. Several tests hold back a request or a reply
 * to force an awkward order of arrival, then check which account, level and token remain.
 */
#include <gmock/gmock.h>

#include "support/base/LogCapture.h"
#include "support/online/OnlineFixture.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using Text = const std::string&;
using enum StandInOutcome;

// A player already logged in to the game server but not yet to the social network. The event
// subscriptions come after `LogIn`, so nothing raised during construction is noted. The level
// marks the account: when another account is loaded, its level replaces this one.
struct SocialPlayer : OnlineFixture {
    SocialPlayer(const LoopbackServer& server, const char* socialId, int level)
        : OnlineFixture(server.Url()) {
        social.GetScript().logInAs = socialId;
        player.SetCurrentLevel(level);
        fb.Init();
        LogIn();
        Listen(fb.OnFBLoggedIn, "in");
        Listen(fb.OnFBLoggedOut, "out");
        Listen(fb.OnFBLoggedCancel, "cancel");
        Listen(fb.OnFBLoggedError, "error");
        Listen(fb.OnUserChanged, "changed");
        // Notes only the owner's name and drops the second argument, so a clash over an id reads
        // "taken by " followed by that name.
        fb.OnFBIdUnvailable.Subscribe(*this,
                                      [this](Text owner, Text) { heard.push_back("taken by " + owner); });
    }

    std::vector<std::string> Connect() {
        fb.FBLogin();
        return Outcomes();
    }

    // A picture and its absence end up in the same list, so a test sees a picture path or "none",
    // and would also see an answer that came twice.
    std::vector<std::string> AvatarOf(Text socialId) {
        fb.GetFbAvatar(socialId, {*this, [this](Text picture) { heard.push_back(picture); }}, Note("none"));
        return Outcomes();
    }
};

/// Gives answers that the stand-in never would.
struct OddSocialNetwork final : SocialNetwork {
    // The same text answers graph requests and shares, and can be changed between calls, as both
    // callbacks read it at the moment of the call.
    std::string rawResult;

    bool IsInitialized() const override { return true; }
    void Initialize(Text, Callback<>) override {}
    bool IsLoggedIn() const override { return true; }
    std::string UserId() const override { return "1"; }
    // Answers with a result whose fields are all at their defaults, while `IsLoggedIn` and
    // `UserId` claim a logged-in user. The test below expects this contradiction to end as a login
    // error.
    void LogInWithReadPermissions(const std::vector<std::string>&, ResultCallback onResult) override {
        onResult({});
    }
    void LogOut() override {}
    void GraphGet(Text, ResultCallback onResult) override { onResult({.rawResult = rawResult}); }
    void FeedShare(const FeedPost&, ResultCallback onResult) override { onResult({.rawResult = rawResult}); }
};

// `first` is built from `server`, so it has to be declared after it. Level 30 is the value by
// which later tests recognise this account when it is loaded elsewhere.
class FBControllerTest : public testing::Test {
protected:
    LogCapture log;
    LoopbackServer server;
    SocialPlayer first{server, "1001", 30};
};

TEST_F(FBControllerTest, ALoginLinksTheAccountAndBringsFriendsAndTheirPictures) {
    SocialPlayer second(server, "1002", 1);
    second.Connect();
    // The second player is already linked, yet gives no picture until the first has connected too
    // and received the friend list.
    EXPECT_THAT(first.AvatarOf("1002"), ElementsAre("none"));

    EXPECT_THAT(first.Connect(), ElementsAre("in", "in"));
    // Parsed from the stored JSON and not from the live record, so this checks that the link was
    // saved as well.
    const UserData stored = UserInfo::CreateFromJson(first.globals.UserInfo()).user;
    EXPECT_EQ(std::tuple(stored.facebookId, stored.fbName), std::tuple("1001", "Test Heron"));
    EXPECT_THAT(first.player.FriendsData().value(),
                ElementsAre(testing::Field(&FriendData::id, second.User().id)));
    EXPECT_THAT(first.AvatarOf("1002"), ElementsAre("avatars/avatar_2"));
    EXPECT_THAT(first.AvatarOf("1001"), ElementsAre("avatars/avatar_1"));
    EXPECT_THAT(first.AvatarOf("1003"), ElementsAre("none")) << "a social friend who does not play";

    // An id with path and query characters. It is put into the friend list first, so that the
    // "none" cannot be explained by the id being unknown there.
    const std::string hostileId = "../me?x=";
    first.player.SetFriendsData({{.facebookId = hostileId}});
    EXPECT_THAT(first.AvatarOf(hostileId), ElementsAre("none"));
}

// Breaks one stage at a time: the login is cancelled, the login fails, the graph request fails,
// and last the game server's update fails. Each stage is set back to `Succeed` before the next is
// broken, so every failure comes from the stage under test.
TEST_F(FBControllerTest, ALoginThatGoesWrongAnywhereLinksNothing) {
    StandInSocialNetwork::Script& script = first.social.GetScript();
    script.login = Cancel;
    EXPECT_THAT(first.Connect(), ElementsAre("cancel"));
    script.login = Fail;
    EXPECT_THAT(first.Connect(), ElementsAre("error"));
    script.login = Succeed;
    script.graph = Fail;
    EXPECT_THAT(first.Connect(), ElementsAre("error"));
    script.graph = Succeed;
    first.http.Hold("updateUser");
    // The returned list is ignored, because the outcome depends on the `updateUser` request, which
    // is answered only on the next line.
    first.Connect();
    first.http.AnswerHeld({.error = "down"});
    EXPECT_THAT(first.Outcomes(), ElementsAre("error"));
    // Checked once at the end, so it covers all four failed attempts together.
    EXPECT_EQ(UserInfo::CreateFromJson(first.globals.UserInfo()).user.facebookId, "");
}

TEST_F(FBControllerTest, ALogOutFreesTheId) {
    first.Connect();
    first.fb.FBLogout();
    EXPECT_THAT(first.Outcomes(), ElementsAre("out"));
    EXPECT_FALSE(first.fb.IsLoggedIn());
    // A player with the same social id gets the plain login pair here. Had the id still been
    // linked, the answer would have been "taken by", as in the next test.
    EXPECT_THAT(SocialPlayer(server, "1001", 1).Connect(), ElementsAre("in", "in"));
}

TEST_F(FBControllerTest, ANewDeviceLoadsTheAccountThatOwnsTheId) {
    first.Connect();
    SocialPlayer second(server, "1001", 2);
    // The clash replaces both "in" events: the login stays undecided until the test calls
    // `ChangeUser`, or `ConnectUser` in a later test.
    EXPECT_THAT(second.Connect(), ElementsAre("taken by " + first.player.Name()));
    EXPECT_EQ(second.User().facebookId, "");

    second.http.Hold("changeUser");
    second.fb.ChangeUser();
    // A refused change must leave the second player on its own account, which still shows level 2.
    second.http.AnswerHeld({.status = 500, .error = "broken"});
    EXPECT_THAT(second.Outcomes(), ElementsAre("error"));
    EXPECT_EQ(second.player.CurrentLevel(), 2);

    // Neither a push nor a fetch of the account given up may land on the one that is loaded.
    second.fb.ChangeUser();
    // One coin serves as a marker: the loop below searches each request body for it, to prove that
    // this late edit of the old account was not sent.
    second.player.SetCoins(1);
    second.http.Release();
    // Both the held path and `givenUp` use the id as it is now, before the change has landed. Read
    // later, it would be the id of the loaded account.
    second.http.Hold("getUser/" + std::to_string(second.User().id));
    const UserDataResponse givenUp = {.id = second.User().id, .currentLevel = 2};
    second.network.GetUser(true);
    EXPECT_THAT(second.Outcomes(), ElementsAre("in", "changed", "in"));
    // The old account's profile arrives after the change is complete. If it were applied, the id
    // and level 2 would come back in place of the first player's id and level 30.
    second.http.AnswerHeld({.status = 200, .body = WriteRecord(givenUp).Text()});

    EXPECT_EQ(std::tuple(second.User().id, second.player.CurrentLevel()), std::tuple(first.User().id, 30));
    for (const HttpRequest& request : second.http.requests) {
        // The comma closes the number, so amounts such as 10 or 100 do not match.
        EXPECT_THAT(request.body, testing::Not(testing::HasSubstr(R"("coins":1,)")));
    }
    EXPECT_FALSE(log.Contains(second.globals.GlintfallToken()));
}

TEST_F(FBControllerTest, NoRefusalOfTheTokenGivenUpUndoesTheChange) {
    first.Connect();
    SocialPlayer second(server, "1001", 2);
    second.Connect();
    second.Listen(second.network.OnGetOpponents, "games");
    second.Listen(second.network.OnGetOpponentsError, "games failed");
    // Used twice, during the change and after it, so that the same request is seen to fail with
    // the old token and to succeed with the new one.
    const auto askForFriends = [&second] {
        second.network.GetFriendList(second.Note<const NetworkController::Friends&>("friends"),
                                     second.Note<Text>("friends failed"));
    };
    // Setting up the players has left its own events and requests behind. Clearing them lets the
    // later check for `createUser` cover only what happens during the change.
    second.heard.clear();
    second.http.requests.clear();

    // The server closes the sessions of the account given up as soon as it has made the change.
    second.http.HoldReplies({"changeUser", "createUser"});
    second.fb.ChangeUser();
    // Lets the server carry out the change while its reply is held, so the next requests go out
    // with a token the server no longer accepts.
    second.Settle();
    second.network.GetOpponents();
    EXPECT_THAT(second.Outcomes(), ElementsAre("games failed"));
    // Without an account this would make one, whose reply would come after the change's.
    askForFriends();
    EXPECT_THAT(second.Outcomes(), ElementsAre("friends failed"));
    // Replies are let through one by one with a settle between them, so anything a reply sets off,
    // including another held reply, is handled before the loop ends.
    while (second.http.PassHeldReply()) {
        second.Settle();
    }
    second.http.HoldReplies({});
    EXPECT_THAT(second.Outcomes(), ElementsAre("in", "changed", "in"));

    askForFriends();
    EXPECT_THAT(second.Outcomes(), ElementsAre("friends"));
    EXPECT_THAT(second.http.Lines(), testing::Not(testing::Contains("POST v2/auth/createUser")));
    EXPECT_EQ(std::tuple(second.User().id, second.player.CurrentLevel()), std::tuple(first.User().id, 30));
    EXPECT_EQ(second.globals.GlintfallToken(), second.network.Session().Token());
}

// The other way to settle a clash: `ConnectUser` raises the same three events as `ChangeUser`, but
// the device keeps its account id and level 2 and gains the social id.
TEST_F(FBControllerTest, ANewDeviceCanTakeTheIdOver) {
    first.Connect();
    SocialPlayer second(server, "1001", 2);
    const int id = second.User().id;
    second.Connect();
    second.fb.ConnectUser();

    EXPECT_THAT(second.Outcomes(), ElementsAre("in", "changed", "in"));
    EXPECT_EQ(std::tuple(second.User().id, second.player.CurrentLevel(), second.User().facebookId),
              std::tuple(id, 2, "1001"));
}

TEST_F(FBControllerTest, OnlyAShareThatSucceedsPaysAndUsesUpTheOffer) {
    FBController& fb = first.fb;
    first.Listen(fb.OnFBGameWonShared, "won");
    first.Listen(fb.OnFBGameWonSharedCancel, "won cancel");
    first.Listen(fb.OnFBGameWonSharedError, "won error");
    first.Listen(fb.OnFBCoinsShopShared, "shop");
    first.Listen(fb.OnFBCoinsShopSharedCancel, "shop cancel");
    first.Listen(fb.OnFBCoinsShopSharedError, "shop error");
    // Only the first entry spells out the pair type; the others take it from there. Success comes
    // last because it uses up the offers, whereas the check at the top of each pass needs them
    // still open after a cancel and a failure.
    for (const auto& [outcome, suffix] : {std::pair(Cancel, " cancel"), {Fail, " error"}, {Succeed, ""}}) {
        EXPECT_TRUE(fb.IsShareGameWonAvailable() && fb.IsFBShareInCoinsShopAvailable());
        first.social.GetScript().share = outcome;
        fb.GameWonFBShare();
        fb.FBShareCoinsShop();
        EXPECT_THAT(first.Outcomes(), ElementsAre(std::string("won") + suffix, std::string("shop") + suffix));
    }
    // The next test pays nothing and ends at 200, so the successful shares add 100 here and the
    // cancelled and failed ones add nothing.
    EXPECT_EQ(first.player.Coins(), 300);
    EXPECT_FALSE(fb.IsFBShareInCoinsShopAvailable());

    // 6 * 24 + 23 is 167 hours, one short of a week. The jump after it reaches 168, and the offer
    // returns exactly then.
    first.clock.Jump(TimeSpan::FromHours(6 * 24 + 23));
    EXPECT_FALSE(fb.IsShareGameWonAvailable());
    first.clock.Jump(TimeSpan::FromHours(1));
    EXPECT_TRUE(fb.IsShareGameWonAvailable());
    // The week has passed, so it is the low level alone that withdraws the offer.
    first.player.SetCurrentLevel(4);
    EXPECT_FALSE(fb.IsShareGameWonAvailable());
}

TEST_F(FBControllerTest, OddAnswersOfTheSocialNetworkGiveNoLoginNoFriendsAndNoCoins) {
    OddSocialNetwork social;
    // A second controller on the odd network that shares the first player's settings, connection
    // and record, so any coins it paid would show in `first.player`.
    FBController fb(social, first.settings.social, first.network, first.player);
    first.Listen(fb.OnFBLoggedError, "login error");
    first.Listen(fb.OnFBGameWonSharedCancel, "won cancel");
    first.Listen(fb.OnFBGameWonSharedError, "won error");
    first.Listen(fb.OnFBCoinsShopSharedError, "shop error");
    // The first answer is valid JSON that claims completion, yet counts as a cancelled win share
    // and a failed shop share. Its friend list holds "5" and "five", and the expected count is 0,
    // not 1. The second answer is not JSON at all.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"did_complete":true,"id":"1","data":[{"id":"5"},{"id":"five"}]})", "won cancel"},
        {"<html>", "won error"},
    };
    for (const auto& [rawResult, wonOutcome] : cases) {
        social.rawResult = rawResult;
        fb.FBLogin();
        fb.GameWonFBShare();
        fb.FBShareCoinsShop();
        fb.GetFriendsList(
            {first, [this](const auto& ids) { first.heard.push_back(std::to_string(ids.size())); }});
        EXPECT_THAT(first.Outcomes(), ElementsAre("login error", wonOutcome, "shop error", "0"));
    }
    EXPECT_EQ(first.player.Coins(), 200);
}

}  // namespace
}  // namespace glintfall
