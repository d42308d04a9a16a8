/*
 * Tests the profile, the settings and the linking of a social account against a server that runs
 * inside the test. The fixture hands the server's address to the game, and Start brings the player
 * to the map with the login done. Tests then work through the popups, and some stop the server
 * halfway to see how a failure is answered. Quit followed by Start shows what was kept.
 */
#include "app/Factories.h"
#include "support/e2e/DriveTest.h"
#include "support/online/OnlineFixture.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Profile : DriveTest {
    // The server member is built before this body runs, so its address is known here, ahead of the
    // first start of the game.
    Profile() {
        options.server = server->Url();
        PrepareLevel(3);
    }
    // The members are destroyed after this body but before the base class, so the game has to end
    // here, while the server still exists.
    ~Profile() override { Quit(); }

    /// On the map, with the login over.
    void Start() { Run("tap startButton; until MapScreen; wait 0.3"); }
    // Needs EditNamePopup to be open, and returns without waiting for an answer; the caller checks
    // for the outcome it expects.
    void Rename(const std::string& name) { Run("type " + name + "; tap saveButton"); }
    void ExpectError(std::string_view term) {
        Run("until GeneralMessagePopup 2");
        EXPECT_EQ(TextOf("message"), Term(term));
        EXPECT_EQ(Overlay(), "");
    }

    /// Another player on the server, who owns the stand-in's social account.
    std::string AddRival() {
        // This second client lives only as long as the function. What the tests use afterwards is
        // the account it leaves on the server.
        OnlineFixture rival(server->Url());
        rival.LogIn();
        rival.player.GetUserInfo().user.facebookId = "1001";
        rival.player.SetName("Rival");
        rival.Outcomes();
        return rival.player.Name();
    }

    // Optional so that a test can stop the server with reset() in the middle of a game; in_place
    // starts it along with the fixture.
    std::optional<LoopbackServer> server{std::in_place};
};

TEST_F(Profile, AnAcceptedNameIsTidiedShownAsItStandsAndKept) {
    Start();
    Run("tap profileButton; tap editButton; until EditNamePopup");
    EXPECT_EQ(TextOf("inputField"), GetPlayer().Name());
    // The emoji is dropped while typing, but the three spaces stay in the field and shrink to one
    // when the name is saved. The braces and tags must come through as plain text, neither filled
    // in nor read as markup.
    Run("type {0}\U0001F600   <b>W</b>");
    EXPECT_EQ(TextOf("inputField"), "{0}   <b>W</b>");

    Run("tap saveButton; until ProfilePopupConnected 2");
    EXPECT_EQ(TextOf("userNameLabel"), "{0} <b>W</b>");
    EXPECT_EQ(Overlay(), "");
    Quit();
    Start();
    EXPECT_EQ(GetPlayer().Name(), "{0} <b>W</b>");
}

TEST_F(Profile, AnotherPushDoesNotLeaveARenameUnanswered) {
    Start();
    Run("tap profileButton; tap editButton; until EditNamePopup; type Heron");
    // Raised directly, with no Run before AddCoins, so that the coin changes while the rename is
    // still waiting for its answer.
    Game().App().navigation.Topmost()->GetNode().Bind<Button>("saveButton").Clicked.Raise();
    GetPlayer().AddCoins(1);
    Run("until ProfilePopupConnected 2");
    EXPECT_EQ(GetPlayer().Name(), "Heron");
}

TEST_F(Profile, ANameThatIsShortOrTakenOrUnansweredChangesNothing) {
    const std::string taken = AddRival();
    Start();
    const std::string name = GetPlayer().Name();

    Run("tap profileButton; tap editButton; until EditNamePopup");
    // One character that takes two bytes in UTF-8, so a length counted in bytes would be 2.
    Rename("é");
    ExpectError("username_length");
    Run("tap okayButton; until EditNamePopup 1");

    Rename(taken);
    ExpectError("username_taken");
    // A name that is too short leads back to EditNamePopup, but a taken one leads back to the
    // profile, so editButton has to be tapped again.
    Run("tap okayButton; tap editButton; until EditNamePopup");

    server.reset();
    Rename("Heron");
    ExpectError("oops_try_again");
    Run("tap okayButton; until ProfilePopupConnected 1");
    EXPECT_EQ(TextOf("userNameLabel"), name);
    EXPECT_EQ(GetPlayer().Name(), name);
}

TEST_F(Profile, TheAvatarChangesOnlyWithSave) {
    Start();
    const int before = GetPlayer().Avatar();
    Run("tap profileButton; tap avatarButton; tap avatarItems[7]; tap closeButton; until "
        "ProfilePopupConnected");
    EXPECT_EQ(GetPlayer().Avatar(), before);

    // Of two picks before saving, the later one counts: 11, not 4.
    Run("tap avatarButton; tap avatarItems[4]; tap avatarItems[11]; tap saveButton; until "
        "ProfilePopupConnected");
    EXPECT_EQ(GetPlayer().Avatar(), 11);
    EXPECT_EQ(Game().App().navigation.Topmost()->GetNode().Bind<Image>("presetAvatarImage").SpriteName(),
              "avatars/avatar_11");
}

TEST_F(Profile, TheSettingsKeepTheirSwitchesAndLeadOutOfTheGame) {
    Start();
    Run("tap settingsButton; tap musicToggle; tap shareButton; tap contactUsButton");
    EXPECT_THAT(Controls(),
                ElementsAre("closeButton", "musicToggle", "soundToggle", "shareButton", "contactUsButton"));
    EXPECT_TRUE(log.Contains("https://store.example.org/apps/glintfall"));
    EXPECT_TRUE(log.Contains("mailto:support@example.org?subject=Glintfall+-+Contact&body="));
    Quit();
    // Read after Quit and before the next Start, so the switches must come from what was stored.
    EXPECT_FALSE(Game().App().sound.MusicIsOn());
    EXPECT_TRUE(Game().App().sound.SoundIsOn());

    Start();
    Run("tap settingsButton; tap musicToggle; tap soundToggle; tap closeButton");
    EXPECT_TRUE(Game().App().sound.MusicIsOn());
    EXPECT_FALSE(Game().App().sound.SoundIsOn());
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Profile, AFailedConnectionGivesTheButtonsBack) {
    Start();
    // The login is already done, so the failure falls on the connect request alone.
    server.reset();
    Run("open ProfilePopupDisconnected; tap connectButton");
    ExpectError("oops_try_again");
    Run("tap okayButton; tap closeButton");
    EXPECT_THAT(Popups(), IsEmpty());
}

// One way out of the clash: choice is the script that takes it, connects tells whether the social
// account ends up linked, and becomesRival whether the rival's name is shown at the end instead of
// the player's own.
struct ClashCase {
    const char* name;
    const char* choice;
    bool connects;
    bool becomesRival;
};

struct AccountClash : Profile, testing::WithParamInterface<ClashCase> {};

TEST_P(AccountClash, EndsWithTheChosenAccountAndNoOverlay) {
    // The rival has to own the social account before connectButton is tapped, or there would be no
    // clash to settle.
    const std::string rival = AddRival();
    Start();
    const std::string own = GetPlayer().Name();
    Run("open ProfilePopupDisconnected; tap connectButton; until ConnectPlayerPopup 3");
    EXPECT_EQ(TextOf("oldUserNameButtonText"), "Load " + rival);
    EXPECT_EQ(TextOf("newUserNameButtonText"), "Keep " + own);

    Run(GetParam().choice);
    Run(GetParam().connects ? "until ProfilePopupConnected 3" : "until ProfilePopupDisconnected 1");
    EXPECT_EQ(TextOf("userNameLabel"), GetParam().becomesRival ? rival : own);
    EXPECT_EQ(Game().App().fb.IsLoggedIn(), GetParam().connects);
    Run("tap closeButton");
    EXPECT_EQ(Overlay(), "");
    EXPECT_THAT(Popups(), IsEmpty());
}

// The first argument is left empty, so the tests carry no prefix, and the lambda ends their names
// with the case, as in AccountClash/Load style suffixes.
INSTANTIATE_TEST_SUITE_P(, AccountClash,
                         testing::Values(ClashCase{"Load", "tap loadOldUserButton", true, true},
                                         ClashCase{"Keep", "tap connectasNewUserButton", true, false},
                                         ClashCase{"Back", "back", false, false}),
                         [](const auto& clash) { return clash.param.name; });

}  // namespace
}  // namespace glintfall
