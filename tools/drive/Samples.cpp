/*
 * Opens a chosen screen or popup with made-up data, without playing up to the point where it would
 * appear. OpenSample finds the entry by name, brings the game to the map with GoToMap, and calls
 * the entry's function with a Stage of services, factories and map. Most entries create a popup
 * and show it; a few go through the dialogs, the map or the level popups. GoToMap works by running
 * frames and tapping, so the game must still be running.
 */
#include "drive/Samples.h"

#include <fmt/core.h>

#include "app/Factories.h"
#include "drive/Screen.h"

namespace glintfall {
namespace {

/// What a sample is made with and shown on.
struct Stage {
    // Holds references only, so a Stage serves for the one call that opens a sample and must not
    // outlive the game or the map.
    AppServices& app;
    Factories& factories;
    MapScreen& map;

    void Show(Popup& popup) const { app.navigation.ShowPopup(popup, true); }
    void ShowOverlay(Popup& overlay) const { app.navigation.ShowOverlay(overlay); }
};

// Throws rather than giving an empty level, so its callers can use the files at once. They are
// moved out of the optional, since returning *level would copy them.
LevelFiles CurrentLevel(Stage s) {
    std::optional<LevelFiles> level = LevelFiles::Load(s.app.resources, s.app.player.CurrentLevel());
    if (!level) {
        throw DriveError("the player's current level cannot be loaded");
    }
    return std::move(*level);
}

void OpenLevel(Stage s) {
    // The contexts belong to the factories and are shared, so a second level would be built over
    // the state of the first. This refuses it while a level configuration is present.
    if (s.factories.contexts.game.hasLevelConfig()) {
        throw DriveError("a level is running already");
    }
    // The screen gets files, map and attempt for the player's current level, so what opens depends
    // on the settings and data the game was started with.
    s.app.navigation.PushMenuScreen(s.factories.gameplayScreen.Create(LevelStart{
        .level = CurrentLevel(s),
        .map = &s.map,
        .attempt = std::make_shared<CampaignAttempt>(s.factories.campaign, s.app.player.CurrentLevel())}));
}

// The name is the argument of the "open" command and must match exactly. The function gets a Stage
// that is already on the map.
struct Sample {
    std::string_view className;
    void (*open)(Stage);
};

// The one source of the sample player: SampleUser and SampleGame copy from it, so a change here
// shows in all the popups about friends and opponents.
FriendData SampleFriend() {
    return {.avatar = 4,
            .id = 7,
            .level = "Expert",
            .score = 1340,
            .topLevel = "Master",
            .username = "Marigold",
            .gamesWonCount = "86"};
}

/// The same player as one of the other records of a user.
template <class User>
User SampleUser() {
    const FriendData sample = SampleFriend();
    User user;
    user.avatar = sample.avatar;
    user.id = sample.id;
    user.level = sample.level;
    user.score = sample.score;
    user.topLevel = sample.topLevel;
    user.username = sample.username;
    // The friend record keeps this count as text and the user records as a number, so "86" becomes
    // 86. Text that does not start with a number would make stoi throw.
    user.gamesWonCount = std::stoi(sample.gamesWonCount);
    return user;
}

// The opponent is the sample friend, with the score 1340 turned into the text "1340"; the player's
// own side is made up here.
RandomOpponentGameData SampleGame() {
    const FriendData other = SampleFriend();
    return {.playerName = "Painter",
            .playerPoints = "380",
            .playerWon = "24",
            .playerRank = "Novice",
            .playerBestRank = "Greenhorn",
            .opponetName = other.username,
            .opponentPoints = std::to_string(other.score),
            .opponentWon = other.gamesWonCount,
            .opponentRank = other.level,
            .opponentBestRank = other.topLevel,
            .opponentAvatar = other.avatar,
            .opponentId = other.id,
            .scoreOpponent = 15};
}

// The order here is the order in which SampleClasses lists the names. A name is a label for one
// entry and need not match its factory: ChallengeRewardLevelsPopup is made by levelChestReward.
// MapScreen does nothing, because OpenSample has reached the map before it calls the function.
// Popups shown through ShowOverlay go to navigation as overlays, the others as ordinary popups.
constexpr Sample Samples[] = {
    // ---- General dialogs
    {"GeneralMessagePopup", [](Stage s) { s.app.dialogs.ShowError(); }},
    {"GeneralQuestionPopup", [](Stage s) { s.app.dialogs.ShowQuestion("close_multiplayer"); }},
    {"LoadingPopup", [](Stage s) { s.app.dialogs.ShowBusy(); }},
    {"FirstStartPopup",
     [](Stage s) {
         s.Show(s.app.dialogs.firstStart.Create(s.app.terms.Get("intro_text"), false, Callback<>()));
     }},

    // ---- Shops and offers
    {"CoinsShopPopup", [](Stage s) { s.Show(s.factories.coinsShop.Create()); }},
    {"SalePopup",
     [](Stage s) {
         // The popup gets its product before it is shown. The second sale product is used, so the
         // player needs at least two, and the offer ends 36 hours from now on the game's clock.
         SalePopup& popup = s.factories.sale.Create();
         popup.SetProduct(
             {true, s.app.player.SaleProducts()[1], s.app.clock.Now() + TimeSpan::FromHours(36)});
         s.Show(popup);
     }},
    {"WelcomeOfferPopup", [](Stage s) { s.Show(s.factories.welcomeOffer.Create()); }},
    {"BoosterShopPopup", [](Stage s) { s.Show(s.factories.boosterShop.Create(BoosterType::Hammer)); }},
    {"LevelStartBoosterShopPopup",
     [](Stage s) { s.Show(s.factories.levelStartBoosterShop.Create(LevelStartBoosterType::LineDestroyer)); }},
    {"LivesShopPopup", [](Stage s) { s.Show(s.factories.livesShop.Create()); }},
    {"LivesOfferPopup", [](Stage s) { s.Show(s.factories.livesOffer.Create()); }},

    // ---- Chests, daily bonus and challenges
    {"LevelChestPopup", [](Stage s) { s.Show(s.factories.levelChest.Create(s.map)); }},
    {"BucketsChestPopup", [](Stage s) { s.Show(s.factories.bucketsChest.Create(s.map)); }},
    {"ChallengeRewardLevelsPopup", [](Stage s) { s.Show(s.factories.levelChestReward.Create()); }},
    {"ChallengeRewardBucketsPopup", [](Stage s) { s.Show(s.factories.bucketsChestReward.Create()); }},
    {"DailyBonusPopup", [](Stage s) { s.ShowOverlay(s.factories.dailyBonus.Create()); }},
    {"ChallengePopup", [](Stage s) { s.Show(s.factories.challenge.Create()); }},
    {"ChallengeRewardPopup", [](Stage s) { s.Show(s.factories.challengeReward.Create()); }},
    {"ScrollsPopup", [](Stage s) { s.Show(s.factories.scrolls.Create()); }},
    {"LockerPopup", [](Stage s) { s.Show(s.factories.locker.Create(2, 100, 40)); }},
    {"IntroLayoutPopup", [](Stage s) { s.ShowOverlay(s.factories.introLayout.Create(1, true)); }},

    // ---- Profile and settings
    {"SettingsPopup", [](Stage s) { s.Show(s.factories.settings.Create()); }},
    {"ProfilePopupConnected", [](Stage s) { s.Show(s.factories.profile.Create()); }},
    {"ProfilePopupDisconnected", [](Stage s) { s.Show(s.factories.profileDisconnected.Create()); }},
    {"EditNamePopup", [](Stage s) { s.Show(s.factories.editName.Create()); }},
    {"ChooseAvatarPopup", [](Stage s) { s.Show(s.factories.chooseAvatar.Create()); }},
    {"ConnectPlayerPopup",
     [](Stage s) {
         s.ShowOverlay(s.factories.connectPlayer.Create("Heron", s.app.player.Name(), Callback<>()));
     }},

    // ---- The level and its popups
    {"GameplayScreen", OpenLevel},
    {"MissionInfoPopup", [](Stage s) { s.map.LevelStart(s.app.player.CurrentLevel()); }},
    {"PausePopup", [](Stage s) { s.factories.levelPopups.ShowPause(CurrentLevel(s).config, {}); }},
    {"WonPopup", [](Stage s) { s.factories.levelPopups.ShowWon({12, 18450, 3}, {}); }},
    {"WonAnimationPopup", [](Stage s) { s.ShowOverlay(s.factories.wonAnimation.Create(Callback<>())); }},
    {"LostPopup",
     [](Stage s) { s.Show(s.factories.lost.Create(LostPopup::Cause(), LevelChoices(), Callback<>())); }},
    {"RatingPopup", [](Stage s) { s.Show(s.factories.rating.Create()); }},

    // ---- Friends, search and ranking
    {"FriendsPopup", [](Stage s) { s.Show(s.factories.friends.Create()); }},
    {"FriendRequestPopup",
     [](Stage s) { s.Show(s.factories.friendRequest.Create(FriendRequestData{1, SampleUser<UserData>()})); }},
    {"FriendInfoPopup", [](Stage s) { s.Show(s.factories.friendInfo.Create(SampleFriend(), std::nullopt)); }},
    {"SearchFriendsPopup", [](Stage s) { s.Show(s.factories.searchFriends.Create()); }},
    {"FriendRankPopup",
     [](Stage s) { s.Show(s.factories.friendRank.Create(SampleUser<UserDataResponse>())); }},
    {"RankingListPopup", [](Stage s) { s.Show(s.factories.rankingList.Create()); }},
    {"AskForLivesPopup", [](Stage s) { s.Show(s.factories.askForLives.Create()); }},
    {"GiveLivesPopup", [](Stage s) { s.Show(s.factories.giveLives.Create()); }},
    {"FriendOnMapInfoPopup", [](Stage s) { s.Show(s.factories.friendOnMapInfo.Create(SampleFriend(), "")); }},

    // ---- Versus games and their history
    {"MultiplayerPopup", [](Stage s) { s.Show(s.factories.multiplayer.Create(ActiveBadges())); }},
    {"UnlockMultiplayerPopup", [](Stage s) { s.Show(s.factories.unlockMultiplayer.Create()); }},
    {"VersusPopup", [](Stage s) { s.Show(s.factories.versus.Create(SampleGame(), true, Callback<>())); }},
    {"MatchResultPopup",
     [](Stage s) {
         // The outcome is worked out from 12 points and the sample game, whose scoreOpponent is
         // 15.
         s.Show(s.factories.matchResult.Create(MatchOutcome::Of(SampleGame(), {.points = 12}, s.app.terms),
                                               Callback<>()));
     }},
    {"LastGamesPopup", [](Stage s) { s.Show(s.factories.lastGames.Create()); }},
    {"FriendHistoryPopup", [](Stage s) { s.Show(s.factories.friendHistory.Create(SampleFriend())); }},

    // ---- The map and the start screen
    {"InitialScreen", [](Stage s) { s.app.navigation.PushMenuScreen(s.factories.initialScreen.Create()); }},
    {"MapScreen", [](Stage) {}},
    {"NewBoosterPopup", [](Stage s) { s.Show(s.factories.newBooster.Create()); }},
    {"LevelRewardPopup", [](Stage s) { s.Show(s.factories.levelReward.Create()); }},
    {"EraScrollPopup", [](Stage s) { s.Show(s.factories.eraScroll.Create(21)); }},
    {"LevelButtonsController",
     [](Stage s) { s.Show(s.factories.levelButtons.Create(s.map, Callback<const std::string&>())); }},
};

// Searches by node name first and then asks the node for its MapScreen. Null means that there is
// no such node or that it carries no map.
MapScreen* FindMap(HeadlessGame& game) {
    Node* const node = game.GetScene().Root().Find("MapScreen");
    return node ? node->Get<MapScreen>() : nullptr;
}

}  // namespace

// Gets from the start of the game to a map with no popup over it, by the way a player would take:
// wait for a control, tap the start button, wait for the map, then close what pops up there. Each
// wait gives up with a DriveError after 30 seconds of game time.
MapScreen& GoToMap(HeadlessGame& game) {
    constexpr double Patience = 30;
    constexpr double LastStartPopupDelay = 0.6;

    // A map that is already there is returned as it is. No frame runs and open popups stay, so
    // only the first arrival clears them.
    if (MapScreen* const map = FindMap(game)) {
        return *map;
    }
    // The script may have pressed the start button already.
    game.RunUntil([&] { return FindMap(game) || !ReadyControls(game.GetScene()).empty(); }, Patience,
                  "the start button");
    // Asked again because the wait above also ends when the map appears by itself, and then there
    // is no start button left to tap.
    if (!FindMap(game)) {
        Tap(game, "startButton");
        game.RunUntil([&] { return FindMap(game); }, Patience, "the map");
    }
    // Popups that open shortly after the map get 0.6 seconds to appear. Starting the loop sooner
    // could find none, and a late one would then cover the sample.
    game.RunSeconds(LastStartPopupDelay);
    // Closes one popup per turn and runs its transition to the end before looking again, since
    // closing one may bring up the next. The loop ends when navigation reports no current popup.
    for (MenuNavigationController& navigation = game.App().navigation; navigation.GetCurrentPopup();) {
        navigation.HidePopup(true, false);
        game.RunSeconds(Popup::TransitionDuration);
    }
    // Looked up afresh, since many frames have run since the map was first seen.
    return *FindMap(game);
}

// The names point at string literals in the table, so they stay valid after the call.
std::vector<std::string_view> SampleClasses() {
    std::vector<std::string_view> names;
    for (const Sample& sample : Samples) {
        names.push_back(sample.className);
    }
    return names;
}

void OpenSample(HeadlessGame& game, std::string_view className) {
    // Checked before GoToMap, so an unknown name fails without running a frame or closing a popup.
    const auto* const sample = std::ranges::find(Samples, className, &Sample::className);
    if (sample == std::end(Samples)) {
        throw DriveError(fmt::format("no screen or popup {}", className));
    }
    // The braces evaluate from left to right, so GoToMap runs last but still before the entry's
    // function is called.
    sample->open({game.App(), game.Installer().GetFactories(), GoToMap(game)});
    // One frame lets the game take in the new popup or screen before the command answers. Its
    // opening transition may still be running, so a script that needs it at rest should wait with
    // "until".
    game.RunFrames(1);
}

}  // namespace glintfall
