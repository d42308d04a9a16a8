/*
 * Drives the friends screens through scripts against a server and checks both ends: the rows and
 * popups the player sees, and the requests and friendships the server holds. Other accounts act on
 * the server through calls such as Ask, AddFriend and Send, and the app has to learn of it by a
 * push or a reload. Row numbers include the headings that appear while requests are pending, and
 * they shift when a row goes. StopServer gives the failure paths, which must end in a message and
 * leave the popups in order.
 */
#include "app/Factories.h"
#include "support/e2e/ServerDriveTest.h"

namespace glintfall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct Friends : ServerDriveTest {
    void Open() { Run("open FriendsPopup; until FriendsPopup"); }
    // The popup can be on top before its rows are up to date; the extra wait lets the server's
    // list arrive.
    void BackInTheList() { Run("until FriendsPopup; wait 0.1"); }
    bool IsSpinning() { return List().Bind("loadingIndicator").IsActive(); }

    // Taps the message away without waiting for it to close; a test that needs the screen below
    // waits for it itself.
    void ExpectMessage(std::string_view term) {
        Run("until GeneralMessagePopup");
        EXPECT_EQ(TextOf("message"), Term(term));
        EXPECT_THAT(Overflow(), IsEmpty());
        Run("tap okayButton");
    }

    /// Notes what the list asks of versus play, in place of playing.
    void RecordGames() {
        // passGate keeps the callback instead of running it, so a test decides when play may go on
        // by calling gate. The recorded ids show which game would have started.
        Game().Installer().GetFactories().friendGames = {
            .passGate = [this](Callback<> play) { gate = std::move(play); },
            .playMatch = [this](const RandomOpponentGameData& game,
                                const Callback<>&) { matches.push_back(game.gameId); },
            .showHistory = [this](const FriendData& friendData) { historyOf = friendData.username; }};
    }

    const Account me = Me();
    Callback<> gate;
    std::vector<int> matches;
    std::string historyOf;
};

TEST_F(Friends, APlayerIsFoundAndAskedAndTheAnswerArrivesByPush) {
    const Account ann = AddPlayer("Annabel");
    AddPlayer("Andrew");
    Run("tap profileButton; tap friendsButton");
    BackInTheList();
    EXPECT_THAT(Rows(), ElementsAre(Term("no_friends")));

    Run("tap searchFriendsButton; until SearchFriendsPopup");
    // The order counts: the last search leaves Annabel alone in row[0], which the next steps tap.
    const std::pair<const char*, std::vector<std::string>> searches[] = {{"a", {Term("min_2_chars")}},
                                                                         {"an", {"Andrew", "Annabel"}},
                                                                         {"anx", {Term("no_players_found")}},
                                                                         {"", {Term("enter_email_user")}},
                                                                         {"anna", {"Annabel"}}};
    for (const auto& [text, rows] : searches) {
        Run(fmt::format("type {}; wait 0.1", text));
        EXPECT_THAT(Rows(), testing::UnorderedElementsAreArray(rows)) << text;
    }

    Run("tap row[0]; until GeneralQuestionPopup");
    EXPECT_EQ(TextOf("message"), "Send Annabel a friend request?");
    Run("tap cancelButton; until SearchFriendsPopup");
    EXPECT_THAT(RequestsTo(ann), IsEmpty());

    // The first round sends the request. The second is told that one is pending, and Annabel still
    // has a single request.
    for (const char* outcome : {"invite_successfull", "friend_request_pending"}) {
        Run("tap row[0]; tap submitButton");
        ExpectMessage(outcome);
    }
    EXPECT_THAT(RequestsTo(ann), ElementsAre(GetPlayer().Name()));

    Run("until SearchFriendsPopup; tap closeButton; until FriendsPopup");
    AcceptAll(ann);
    // The script does not reload the list; the new friend has to show up by the push.
    Run("wait 6");
    EXPECT_THAT(Rows(), ElementsAre("Annabel"));
}

TEST_F(Friends, TheAnswerToATextThatHasBeenShortenedIsDropped) {
    AddPlayer("Annabel");
    Run("open SearchFriendsPopup; until SearchFriendsPopup");
    Game().GetScene().TypeText("an");
    EXPECT_TRUE(IsSpinning());
    // Follows with no Run in between, so the search for "an" is still under way when the text
    // falls below two characters. Its answer would bring up Annabel.
    Game().GetScene().PressBackspace();
    Run("wait 0.2");
    EXPECT_THAT(Rows(), ElementsAre(Term("min_2_chars")));
    EXPECT_FALSE(IsSpinning());
}

TEST_F(Friends, RequestsStandAboveTheFriendsAndAreAcceptedOrDenied) {
    AddFriend("Olive");
    const Account bruno = AddPlayer("Bruno");
    const Account cleo = AddPlayer("Cleo");
    Ask(bruno, me);
    Ask(cleo, me);
    Open();
    EXPECT_THAT(Rows(), ElementsAre(Term("incoming_requests"), "Bruno", "Cleo", Term("friends"), "Olive"));

    Run("tap row[1]; until FriendRequestPopup");
    EXPECT_EQ(TextOf("friendName"), "Bruno");
    EXPECT_THAT(Controls(), Not(Contains("newGameButton")));
    Run("tap denyFriendRequestButton");
    BackInTheList();
    // With Bruno denied, Cleo has moved up to row[1]. Once her request is accepted no heading is
    // left, since there are no requests to set apart from the friends.
    Run("tap row[1]; tap acceptFriendRequestButton");
    BackInTheList();

    EXPECT_THAT(Rows(), testing::UnorderedElementsAre("Cleo", "Olive"));
    EXPECT_THAT(FriendsOf(cleo), ElementsAre(GetPlayer().Name()));
    EXPECT_THAT(FriendsOf(bruno), IsEmpty());
}

TEST_F(Friends, AFriendIsRemovedOnlyAfterAQuestion) {
    const Account olive = AddFriend("Olive");
    Open();
    Run("tap row[0]; tap removeFriendButton; tap cancelButton; until FriendInfoPopup");
    EXPECT_THAT(FriendsOf(olive), Not(IsEmpty()));

    Run("tap removeFriendButton; tap submitButton");
    BackInTheList();
    EXPECT_THAT(Popups(), ElementsAre("FriendsPopup"));
    EXPECT_THAT(Rows(), ElementsAre(Term("no_friends")));
    EXPECT_THAT(FriendsOf(olive), IsEmpty());
}

TEST_F(Friends, OnlyAFriendsSocialPictureReplacesTheAvatar) {
    AddPlayer("Otter", 7, "1002");  // a friend on the stand-in social network, where its picture is avatar 2
    Ask(AddPlayer("Stranger", 8, "4711"), me);
    Run("open ProfilePopupDisconnected; tap connectButton; until ProfilePopupConnected; wait 1; tap "
        "friendsButton");
    BackInTheList();
    ASSERT_THAT(Rows(), ElementsAre(Term("incoming_requests"), "Stranger", Term("friends"), "Otter"));

    // Gives the picture the player sees: the social one where it is shown, otherwise the avatar.
    const auto pictureIn = [&](const char* row) {
        Image& social = List().Bind(row).Bind<Image>("facebookAvatar");
        return (social.IsActiveInHierarchy() ? social : List().Bind(row).Bind<Image>("offlineAvatar"))
            .SpriteName();
    };
    // The stranger keeps avatar 8 although that account has a social id as well, while Otter shows
    // picture 2 in place of avatar 7.
    EXPECT_EQ(pictureIn("row[1]"), "avatars/avatar_8");
    EXPECT_EQ(pictureIn("row[3]"), "avatars/avatar_2");
}

TEST_F(Friends, AChallengerMovesUpAndIsPlayedBackOnceTheGateAllows) {
    AddFriend("Ada");
    const Account ben = AddFriend("Ben");
    AddFriend("Cy");
    const int game = Challenge(ben, me);
    RecordGames();
    Open();
    // Ben comes first for his open challenge, though Ada was added before him.
    EXPECT_THAT(Rows(), ElementsAre("Ben", "Ada", "Cy"));
    EXPECT_TRUE(List().Bind("row[0]").Bind("alertImg").IsActive());
    EXPECT_FALSE(List().Bind("row[1]").Bind("alertImg").IsActive());

    Run("tap row[0]; tap lastGamesButton; tap acceptChallangeButton");
    EXPECT_EQ(historyOf, "Ben");
    EXPECT_EQ(TextOf("acceptChallangeButton/caption"), Term("play_back"));
    // The tap alone must not start the match; it waits until the gate's callback runs.
    EXPECT_THAT(matches, IsEmpty());
    gate();
    EXPECT_THAT(matches, ElementsAre(game));
}

TEST_F(Friends, AChallengeOpensOneGameAndARefusalIsToldInWords) {
    const Account ada = AddFriend("Ada");
    RecordGames();
    Open();
    const auto challenge = [&] {
        Run("tap acceptChallangeButton");
        gate();
        Run("wait 0.1");
    };
    Run("tap row[0]");
    challenge();
    EXPECT_THAT(matches, ElementsAre(Send(ada, "GET", "v1/games").Items().at(0)["id"].AsInt()));

    // Ada has not played yet, so the second challenge is refused. Before the third she ends the
    // friendship on the server while the popup is still open, and the app learns of it from the
    // refusal.
    challenge();
    ExpectMessage("wait_for_friend_play_back");
    Send(ada, "DELETE", fmt::format("v1/friends/{}", me.id));
    challenge();
    ExpectMessage("not_friends");
    BackInTheList();
    EXPECT_THAT(Popups(), ElementsAre("FriendsPopup"));
    EXPECT_EQ(matches.size(), 1u);
}

TEST_F(Friends, TheListReloadsOnALongPullAndAfterTenMinutesInFocus) {
    Open();
    // Added after the list was opened, so that her row shows whether a pull has reloaded it.
    AddFriend("Ada");
    PullList(60);
    EXPECT_FALSE(IsSpinning());
    Run("wait 1");
    EXPECT_THAT(Rows(), ElementsAre(Term("no_friends")));

    PullList(240);
    EXPECT_TRUE(IsSpinning());
    Run("wait 1");
    EXPECT_THAT(Rows(), ElementsAre("Ada"));
    EXPECT_FALSE(IsSpinning());

    AddFriend("Ben");
    // 595 + 0.5 + 5 seconds pass the ten minutes, but the last five are spent without focus. The
    // list must stay as it is until the focus returns.
    Run("away 595; wait 0.5");
    Game().Installer().OnAppFocusChanged(false);
    Run("wait 5");
    EXPECT_THAT(Rows(), ElementsAre("Ada"));
    Game().Installer().OnAppFocusChanged(true);
    Run("wait 0.1");
    EXPECT_THAT(Rows(), ElementsAre("Ada", "Ben"));
}

TEST_F(Friends, AListWhoseAnswerWentToAnotherScreenAsksAgain) {
    AddFriend("Ada");
    Run("open FriendsPopup");
    // Another request for the same list, with empty callbacks, takes the answer away from the
    // popup, which then has to ask again by itself.
    Game().App().network.GetFriendList({}, {});
    Run("wait 1");
    ASSERT_THAT(Rows(), IsEmpty());
    Run("wait 30");
    EXPECT_THAT(Rows(), ElementsAre("Ada"));
}

TEST_F(Friends, WithTheServerDownEveryActionFailsCleanlyTwiceAndWorksAfterwards) {
    AddFriend("Olive");
    Ask(AddPlayer("Bruno"), me);
    Open();
    StopServer();
    // The second round shows that the first left nothing behind that blocks the same actions.
    // Row[3] is Olive, below the two headings and Bruno.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Run("tap row[3]; tap removeFriendButton; tap submitButton");
        ExpectMessage("oops_try_again");
        Run("until FriendsPopup; tap searchFriendsButton; until SearchFriendsPopup; type br");
        ExpectMessage("oops_try_again");
        Run("until FriendsPopup");
        EXPECT_THAT(Popups(), ElementsAre("FriendsPopup"));
    }
    Run("tap row[1]");
    for (const char* button : {"acceptFriendRequestButton", "denyFriendRequestButton"}) {
        Run(fmt::format("tap {}", button));
        ExpectMessage("oops_try_again");
    }

    RestartServer();
    // The popup has stayed open through both failures, so the button works without tapping the row
    // again.
    Run("tap acceptFriendRequestButton");
    BackInTheList();
    EXPECT_THAT(Rows(), testing::UnorderedElementsAre("Bruno", "Olive"));
}

TEST_F(Friends, AListThatCannotLoadSaysSoAndCloses) {
    StopServer();
    // Each popup is opened twice, since a failed load must not prevent the next attempt.
    for (const char* popup : {"FriendsPopup", "FriendsPopup", "RankingListPopup", "RankingListPopup"}) {
        Run(fmt::format("open {}", popup));
        ExpectMessage("oops_try_again");
        Run("wait 0.6");
        EXPECT_THAT(Popups(), IsEmpty()) << popup;
        EXPECT_THAT(Controls(), Contains("playButton")) << popup;
    }
}

TEST_F(Friends, AFailedReloadDoesNotBreakIntoWhatLiesOverTheList) {
    AddFriend("Olive");
    Open();
    Run("tap row[0]; until FriendInfoPopup");
    StopServer();
    // The reload falls due while FriendInfoPopup covers the list. Its failure is held back until
    // the list is on top again, and then the list closes after the message.
    Run("away 601; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("FriendsPopup", "FriendInfoPopup"));

    Run("back");
    ExpectMessage("oops_try_again");
    Run("wait 0.6");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Friends, APopupThatClosesWithARequestInFlightIsNeverHeardOfAgain) {
    AddFriend("Olive");
    // The server is stopped for the second round and not started again, so the round with it
    // running must come first.
    for (const bool serverIsUp : {true, false}) {
        if (!serverIsUp) {
            StopServer();
        }
        for (const bool atOnce : {true, false}) {
            Run("open FriendsPopup");
            // The popup goes while its request is unanswered. Neither the answer nor the failure
            // nor the push below may bring up a message or leave an overlay standing.
            Game().App().navigation.HidePopup(atOnce, true);
            Run("wait 0.5; open SearchFriendsPopup; until SearchFriendsPopup");
            Game().GetScene().TypeText("ol");
            Game().App().navigation.HidePopup(atOnce, true);
            Game().App().notifications.ReceivedPushNotification.Raise();
            Run("wait 0.5");
            EXPECT_THAT(Popups(), IsEmpty()) << serverIsUp << atOnce;
            EXPECT_EQ(Overlay(), "");
        }
    }
}

TEST_F(Friends, TheMissionPopupKnowsTheScoresOfThoseWhoPassedItsLevel) {
    const auto addFriendAt = [this](const char* name, int currentLevel, int records) {
        const std::vector<LevelData> levelData(records, {.maxPoints = 4200});
        const JsonObject profile = JsonObject()
                                       .Add("username", name)
                                       .Add("avatar", 0)
                                       .Add("coins", 0)
                                       .Add("currentLevel", currentLevel)
                                       .Add("extraData", "")
                                       .Add("levelData", WriteRecords(levelData).Text())
                                       .Add("facebookId", "")
                                       .Add("fbImageUrl", "")
                                       .Add("fbName", "");
        Send(AddFriend(name), "POST", "v2/auth/updateUser", profile.Text());
    };
    // At level 8 just Ahead is listed: Trying has reached that level but not passed it, and
    // Unrecorded has passed it with only seven records.
    addFriendAt("Ahead", 9, 8);
    addFriendAt("Trying", 8, 8);
    addFriendAt("Unrecorded", 9, 7);
    Quit();

    const std::pair<int, std::vector<std::string>> cases[] = {{7, {}}, {8, {"Ahead 4200"}}};
    for (const auto& [level, expected] : cases) {
        GoToMap().LevelStart(level);
        auto& popup = dynamic_cast<MissionInfoPopup&>(*Game().App().navigation.GetCurrentPopup());
        popup.InitFriendsRecords();
        std::vector<std::string> rows;
        for (Node& row : popup.GetNode().Bind("friendsContent").Children()) {
            rows.push_back(row.Bind<Text>("name").GetText() + " " + row.Bind<Text>("highscore").GetText());
        }
        EXPECT_EQ(rows, expected) << level;
        EXPECT_EQ(TextOf("highscore"), "<none>");
    }
}

TEST_F(Friends, ARefusedRequestShowsTheServersOwnWordsIfTheyAreNoTerm) {
    FriendInvitation invitation(Game().Installer().GetFactories().invitation, [] {});
    // Text from the server that is no term is shown as it came, unlike in ShowError; an empty one
    // gets the general apology.
    const std::pair<std::string, std::string> cases[] = {{"Too many requests", "Too many requests"},
                                                         {"", Term("oops_try_again")}};
    for (const auto& [error, shown] : cases) {
        invitation.Ask(me.id + 1, "Ann");
        Run("tap submitButton");
        // Waits for the overlay that stands while the request runs, so that the error raised by
        // hand comes when an answer is expected.
        Game().RunUntil([this] { return Game().App().navigation.CurrentOverlay(); }, 1, "the request");
        Game().App().network.OnFriendRequestError.Raise(error);
        Run("until GeneralMessagePopup");
        EXPECT_EQ(TextOf("message"), shown);
        Run("tap okayButton; until MapScreen");
    }
}

TEST_F(Friends, TheLivesPopupsAcknowledgeTheGesture) {
    const int lives = GetPlayer().Lives();
    Run("tap requestButton; tap sendLivesButton");
    ExpectMessage("invite_successfull");
    Run("until GiveLivesPopup; back; tap livesShopButton; tap askFriendButton; tap askForLifeButton");
    ExpectMessage("invite_successfull");
    // Both popups confirm the request, but the player's own lives must not change.
    EXPECT_EQ(GetPlayer().Lives(), lives);
}

}  // namespace
}  // namespace glintfall
