/*
 * Follows the start of the game against a real server on the loopback address, with a second
 * client playing somebody else's phone. A test usually lets that client act, settles it so the
 * server has its changes, and then drives the game and looks at the map, the popups or the stored
 * user. Quit followed by another look at the map stands for a restart. The server can also be
 * taken away, and the social login is scripted to cancel, fail or succeed.
 */
#include "app/Factories.h"
#include "support/e2e/DriveTest.h"
#include "support/online/OnlineFixture.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A base of its own, listed before DriveTest, so that the server is running before the rest is
// built and is stopped only after the rest is gone. The optional lets a test stop it earlier.
struct ServerOfTheTest {
    std::optional<LoopbackServer> server{std::in_place};
};

struct Login : ServerOfTheTest, DriveTest {
    Login() { options.server = server->Url(); }

    // Goes to the map first, so it also starts the game again after a Quit.
    bool BadgeShows() { return GoToMap().GetNode().Bind("friendRequestIcon").IsActive(); }
    int UserId() { return GetPlayer().GetUserInfo().user.id; }

    /// As the start screen's connect handler does it.
    void StartConnecting() {
        Run("wait 2.5");
        Game()
            .App()
            .navigation.CurrentMenuScreen()
            ->GetNode()
            .Get<InitialScreen>()
            ->OnFacebookConnectClicked();
    }

    /// Somebody else's phone.
    OnlineFixture other{server->Url()};
};

TEST_F(Login, WithTheServerDownOneErrorIsShownAndTheGameGoesOn) {
    PrepareLevel(3);
    // Stopped before the game starts, while the options still hold its address, so connecting
    // fails.
    server.reset();
    // The extra second gives a second error time to appear, which the exact list of popups would
    // reveal.
    Run("tap startButton; until GeneralMessagePopup; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("GeneralMessagePopup"));
    EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
    Run("tap okayButton; tap playButton; tap startMissionButton; until GameplayScreen");
}

TEST_F(Login, AnOlderBuildsTokenBringsTheServersCopyOntoTheMapAtOnce) {
    other.LogIn();
    other.player.UpdateLevelData(1, 900, 3);
    other.player.SetCurrentLevel(33);
    other.player.SetCoins(777);
    // The changes must have reached the server before the game asks for this player's copy.
    other.Settle();
    const std::string token = other.player.GetUserInfo().token.Token;
    // The token lies under the older key; after the start it is expected under glintfallToken.
    options.settings = JsonObject().Add("token", token).Add("GameLaunchesCount", 7).Text();

    Run("tap startButton; until MapScreen; wait 0.5");
    EXPECT_EQ(UserId(), other.User().id);
    EXPECT_EQ(Run("setting glintfallToken")["value"].AsString(), token);
    EXPECT_EQ(Run("setting avatarChanged")["value"].AsString(), "true");
    EXPECT_EQ(TextOf("currentLevelText"), "Level 33");
    EXPECT_EQ(TextOf("coinsLabel"), "777");
    EXPECT_EQ(TextOf("bucketsLabel"), "3/888 Buckets");
    EXPECT_EQ(TextOf("levelChestValue"), "Level 40");
    EXPECT_EQ(GoToMap().GetNode().Bind<Image>("background").SpriteName(), "backgrounds/era_2");
}

TEST_F(Login, AFriendRequestLightsTheBadgeWithinTenMinutesOrAtAPush) {
    GoToMap();
    other.network.CreateFriendRequest(UserId());
    other.Settle();
    // 590 seconds fall short of the ten minutes, and 20 more pass them.
    Run("away 590; wait 0.5");
    EXPECT_FALSE(BadgeShows());
    Run("away 20; wait 0.5");
    EXPECT_TRUE(BadgeShows());

    // Put out by hand, so that only the push can have lit it again.
    GoToMap().GetNode().Bind("friendRequestIcon").SetActive(false);
    Game().App().notifications.ReceivedPushNotification.Raise();
    Run("wait 0.5");
    EXPECT_TRUE(BadgeShows());
}

TEST_F(Login, AFriendsChallengeAndThenItsUnseenResultLightTheBadge) {
    const auto badgeShowsAfterRestart = [this] {
        Quit();
        return BadgeShows();
    };
    GoToMap();
    other.LogIn();
    Game().App().network.CreateFriendRequest(other.User().id);
    Run("wait 0.5");
    const Scope scope;
    // Subscribed before the list is requested, so the answer finds its handler. Becoming friends
    // alone must leave the badge dark.
    other.network.OnFriendsRequestRecived.Subscribe(
        scope, [this](const auto& requests) { other.network.AcceptFriend(requests.at(0).Id, {}, {}); });
    other.network.GetFriendsRequestList();
    other.Settle();
    EXPECT_FALSE(badgeShowsAfterRestart());

    int gameId = 0;
    // The id arrives in the callback, so it is 0 until the client has settled, and the calls below
    // need the real one.
    other.network.RequestOnGameToOpponent(UserId(), {scope, [&](const auto& game) { gameId = game.gameId; }},
                                          {});
    other.Settle();
    other.network.StartRandomOpponentGame(gameId);
    other.Settle();
    other.network.ResultRandomOpponentGame(gameId, 10);
    other.Settle();
    EXPECT_TRUE(badgeShowsAfterRestart());

    // Now the player answers the challenge. The game is finished but its result has not been
    // looked at, which keeps the badge lit.
    Game().App().network.StartRandomOpponentGame(gameId);
    Run("wait 0.2");
    Game().App().network.ResultRandomOpponentGame(gameId, 12);
    Run("wait 0.2");
    EXPECT_TRUE(badgeShowsAfterRestart());
    // One finished game recorded as seen matches the one played, so nothing new is left to show.
    GetPlayer().GetGlobals().SetComplatedMultiplayerGames(1);
    EXPECT_FALSE(badgeShowsAfterRestart());
}

TEST_F(Login, HoweverTheSocialConnectionEndsTheFirstLevelIsOfferedOnce) {
    for (const StandInOutcome outcome :
         {StandInOutcome::Cancel, StandInOutcome::Fail, StandInOutcome::Succeed}) {
        Game().App().socialNetwork.GetScript().login = outcome;
        StartConnecting();
        // Only a failure shows a message first; a cancelled login goes straight on to the first
        // level.
        if (outcome == StandInOutcome::Fail) {
            Run("until GeneralMessagePopup; tap okayButton");
        }
        Run("until MissionInfoPopup; wait 1");
        EXPECT_THAT(Popups(), ElementsAre("MissionInfoPopup"));
        EXPECT_EQ(Overlay(), "");
        EXPECT_EQ(GetPlayer().GetUserInfo().user.facebookId.empty(), outcome != StandInOutcome::Succeed);
        // The next round has to begin like the first, so the launch count goes back to 0 before
        // the game closes.
        GetPlayer().SetGameLaunchesCount(0);
        Quit();
    }
}

TEST_F(Login, ASocialAccountOfAnotherPlayerCanBeDeclinedOrLoaded) {
    other.LogIn();
    other.player.SetCurrentLevel(33);
    // Links the social account to the other player, who is at level 33, so the game's own login
    // with it meets a conflict.
    other.fb.Init();
    other.Settle();
    other.fb.FBLogin();
    other.Settle();

    StartConnecting();
    Run("until ConnectPlayerPopup; tap closeButton; until MissionInfoPopup");
    // Declining also ends the social login, so the next start can ask the same question again.
    EXPECT_FALSE(Game().App().fb.IsLoggedIn());
    Quit();

    StartConnecting();
    Run("until ConnectPlayerPopup; tap loadOldUserButton; until MapScreen");
    EXPECT_EQ(TextOf("currentLevelText"), "Level 33");
    EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace glintfall
