// Every screen's and popup's factory, with what it is given. Nothing is looked up: this is all the wiring.
#pragma once

#include "app/AppServices.h"
#include "app/CreateSystems.h"
#include "app/InitialScreen.h"
#include "app/map/MapScreen.h"
#include "app/map/legacy/LevelButtonsController.h"
#include "player/ChallengeController.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/MissionInfoPopup.h"
#include "popups/level/WonAnimationPopup.h"
#include "popups/profile/ProfilePopupDisconnected.h"
#include "popups/profile/SettingsPopup.h"
#include "popups/rewards/ChallengePopup.h"
#include "popups/rewards/ChallengeRewardPopup.h"
#include "popups/rewards/ChestPopup.h"
#include "popups/rewards/DailyBonusPopup.h"
#include "popups/rewards/IntroLayoutPopup.h"
#include "popups/rewards/LockerPopup.h"
#include "popups/rewards/ScrollsPopup.h"
#include "popups/sheets/AdSheet.h"
#include "popups/sheets/StoreSheet.h"
#include "popups/shops/BoosterShopPopup.h"
#include "popups/shops/CoinPurchase.h"
#include "popups/shops/CoinsShopPopup.h"
#include "popups/shops/LivesOfferPopup.h"
#include "popups/shops/LivesShopPopup.h"
#include "popups/shops/SalePopup.h"
#include "popups/shops/StorePurchase.h"
#include "popups/shops/WelcomeOfferPopup.h"
#include "versus/friends/FriendOnMapInfoPopup.h"
#include "versus/friends/FriendsPopup.h"
#include "versus/friends/LivesGesturePopup.h"
#include "versus/history/FriendHistoryPopup.h"
#include "versus/hub/MultiplayerPopup.h"
#include "versus/ranking/RankingListPopup.h"

namespace glintfall {

/// Services are references, so a factory may be given one that is declared further down.
struct Factories {
    // Only stores the services; the work lies in the member initialisers, which run from top to
    // bottom. Several of them keep `this` or references to their neighbours, so the struct must
    // stay where it was built; GameInstaller keeps it on the heap.
    explicit Factories(AppServices& services) : app(services) {}

    AppServices& app;

    // ---- Shops and offers
    StorePurchase storePurchase{app.iap, app.navigation, app.dialogs};
    // Takes the shared popup context, a name and, in braces, what its popup works with, a pattern
    // that many of the factories below repeat.
    const CoinsShopPopupFactory coinsShop{
        app.popups, "CoinsShopPopup", {app.player, app.iap, app.fb, storePurchase, app.dialogs}};
    // Holds navigation and the coins shop, so whatever takes coins can be given this one object in
    // place of both.
    const CoinPurchase coinPurchase{app.player, app.navigation, coinsShop};
    const SalePopupFactory sale{app.popups, "SalePopup", {storePurchase}};
    const WelcomeOfferPopupFactory welcomeOffer{app.popups, "WelcomeOfferPopup", {app.player, storePurchase}};
    const BoosterShopPopupFactory boosterShop{app.popups, "BoosterShopPopup", {app.player, coinPurchase}};
    // Takes the same services as boosterShop but serves another place: missionInfo gets this one,
    // levelPopups the other.
    const LevelStartBoosterShopPopupFactory levelStartBoosterShop{
        app.popups, "LevelStartBoosterShopPopup", {app.player, coinPurchase}};
    // Gets a reference to itself, which is allowed while it is being built as long as nothing
    // reads through it yet. askForLives is declared far below, so it is reached through a lambda
    // that looks at it only when called.
    const LivesShopPopupFactory livesShop{
        app.popups, "LivesShopPopup", {app.player, app.ads, coinPurchase, app.dialogs, livesShop, [this] {
                                           app.navigation.ShowPopup(askForLives.Create(), true);
                                       }}};
    const LivesOfferPopupFactory livesOffer{app.popups, "LivesOfferPopup", {app.player, coinPurchase}};
    // Neither sheet is given services: GameInstaller passes the product or the seconds, and the
    // callback for the answer, with each Create.
    const StoreSheetFactory storeSheet{app.popups, "StoreSheet"};
    const AdSheetFactory adSheet{app.popups, "AdSheet"};

    // ---- Chests, daily bonus and challenges
    const ChallengeRewardLevelsPopupFactory levelChestReward{
        app.popups, "ChallengeRewardLevelsPopup", {ChestKind::Level, app.player, app.random}};
    const ChallengeRewardBucketsPopupFactory bucketsChestReward{
        app.popups, "ChallengeRewardBucketsPopup", {ChestKind::Buckets, app.player, app.random}};
    // The kind must be the same as in the reward popup that this chest is given: Level here and in
    // levelChestReward, Buckets in the other pair.
    const LevelChestPopupFactory levelChest{
        app.popups, "LevelChestPopup", {ChestKind::Level, app.player, levelChestReward}};
    const BucketsChestPopupFactory bucketsChest{
        app.popups, "BucketsChestPopup", {ChestKind::Buckets, app.player, bucketsChestReward}};
    const DailyBonusPopupFactory dailyBonus{
        app.popups, "DailyBonusPopup", {app.player, app.random, coinPurchase}};
    // Nothing in the game opens the rest of these.
    ChallengeController challenges{app.player};
    // Shares the controller above with challengeReward, so both popups work on the same
    // challenges.
    const ChallengePopupFactory challenge{
        app.popups, "ChallengePopup", {app.player, challenges, app.configs.EraConfigs, app.dialogs}};
    const ChallengeRewardPopupFactory challengeReward{
        app.popups, "ChallengeRewardPopup", {app.player, challenges, app.random}};
    const ScrollsPopupFactory scrolls{
        app.popups, "ScrollsPopup", {app.player, app.configs.EraConfigs, app.dialogs}};
    const LockerPopupFactory locker{app.popups, "LockerPopup", {app.player, coinPurchase, app.dialogs}};
    const IntroLayoutPopupFactory introLayout{app.popups, "IntroLayoutPopup"};

    // ---- Profile and settings
    const ConnectPlayerPopupFactory connectPlayer{app.popups, "ConnectPlayerPopup", {app.fb}};
    // One set of services for settings, profileDisconnected and the map's login road, so that
    // connecting works alike in all three.
    const SocialConnection::Services social{app.fb, app.notifications, app.navigation, app.dialogs,
                                            connectPlayer};
    const SettingsPopupFactory settings{app.popups, "SettingsPopup", {app.device, app.settings, social}};
    const EditNamePopupFactory editName{app.popups, "EditNamePopup", {app.player, app.network, app.dialogs}};
    const ChooseAvatarPopupFactory chooseAvatar{
        app.popups, "ChooseAvatarPopup", {app.player, app.configs.Items.OfflineAvatars}};
    // Serves both forms of the profile. friends comes much later, so showFriendsPopup names it in
    // a lambda, which reads it only when it is called, after all members are built.
    const ProfilePopupConnected::Services profileServices{
        .player = app.player,
        .fb = app.fb,
        .avatars = app.configs.Items.OfflineAvatars,
        .chooseAvatar = chooseAvatar,
        .editName = editName,
        .showFriendsPopup = [this] { app.navigation.ShowPopup(friends.Create(), true); },
    };
    // Handed the act of asking rather than the whole notifications controller; multiplayer gets
    // the same.
    const ProfilePopupFactory profile{app.popups, profileServices,
                                      [this] { app.notifications.AskNotificationPermission(); }};
    const ProfilePopupDisconnectedFactory profileDisconnected{
        app.popups, "ProfilePopupDisconnected", {profileServices, social, profile}};

    // ---- The level and its popups
    Contexts contexts;
    // Stands after contexts, on which it is built, and so is destroyed before it. One pair serves
    // campaign and versus levels alike, because missionInfo and versus are given the same
    // gameplayScreen.
    LevelSystems systems = CreateSystems(contexts, app);
    const RatingPopupFactory rating{app.popups, "RatingPopup", {app.globals, app.device, app.settings}};
    const WonPopupFactory won{app.popups, "WonPopup", {app.player, app.fb, app.dialogs, rating, coinsShop}};
    const WonAnimationPopupFactory wonAnimation{app.popups, "WonAnimationPopup"};
    const LostPopupFactory lost{
        app.popups, "LostPopup", {app.player, app.ads, coinPurchase, storePurchase, app.dialogs}};
    const PausePopupFactory pause{app.popups, "PausePopup"};
    // lost is left out here and given to campaign instead, so that gameplayScreen, which versus
    // games use as well, is not handed it.
    LevelPopups levelPopups{{app.navigation, app.dialogs, pause, won, boosterShop}};
    const GameplayScreenFactory gameplayScreen{
        app.popups, "GameplayScreen", {contexts, systems, app.player, app.random, levelPopups}};
    const CampaignAttempt::Services campaign{app.analytics, app.player, app.navigation, lost};
    // pictures is declared only in the next section, so it may be bound here but must not be read
    // until it has been built.
    const MissionInfoPopupFactory missionInfo{
        app.popups,
        app.resources,
        app.dialogs,
        {app.player, gameplayScreen, levelStartBoosterShop, livesShop, pictures, campaign}};

    // ---- Friends, search and ranking
    const PictureSources pictures{app.configs.Items.OfflineAvatars, app.fb};
    // Shared by searchFriends and friendRank, so that an invitation takes the same course from
    // either.
    const FriendInvitation::Services invitation{app.dialogs, app.terms, app.network, app.player};
    const FriendRequestPopupFactory friendRequest{app.popups, "FriendRequestPopup", pictures};
    const FriendInfoPopupFactory friendInfo{app.popups, "FriendInfoPopup", pictures};
    const SearchFriendsPopupFactory searchFriends{app.popups, "SearchFriendsPopup", {invitation, pictures}};
    // friendGames is declared further down; its lambdas lead on to the versus game and the
    // history, which spares this popup from being given either factory.
    const FriendsPopupFactory friends{
        app.popups,
        "FriendsPopup",
        {app.dialogs, app.network, app.player, pictures, app.notifications.ReceivedPushNotification,
         friendRequest, friendInfo, searchFriends, friendGames}};
    const FriendRankPopupFactory friendRank{app.popups, "FriendRankPopup", {invitation, pictures}};
    const RankingListPopupFactory rankingList{
        app.popups, "RankingListPopup", {app.dialogs, app.network, app.player, pictures, friendRank}};
    const AskForLivesPopupFactory askForLives{
        app.popups, "AskForLivesPopup", {app.dialogs, "askForLifeButton"}};
    const GiveLivesPopupFactory giveLives{app.popups, "GiveLivesPopup", {app.dialogs, "sendLivesButton"}};
    const FriendOnMapInfoPopupFactory friendOnMapInfo{app.popups, "FriendOnMapInfoPopup", pictures};

    // ---- Versus games and their history
    const UnlockMultiplayerPopupFactory unlockMultiplayer{
        app.popups, "UnlockMultiplayerPopup", {app.player, app.ads, coinPurchase}};
    // One gate for multiplayer and for a game against a friend, so both have to pass the same
    // conditions.
    VersusGate versusGate{{app.player, app.network, app.navigation, app.dialogs, unlockMultiplayer}};
    const MatchResultPopupFactory matchResult{app.popups, "MatchResultPopup"};
    const VersusMatch::Services match{app.player, app.network, app.navigation, app.sound,
                                      app.terms,  app.dialogs, matchResult};
    const VersusPopupFactory versus{
        app.popups, "VersusPopup", {match, pictures, app.resources, gameplayScreen}};
    // Both histories take this set, with the push event in it, so a notification can reach either
    // of them.
    const HistoryPopup::Services history{{app.network, app.player, app.scheduler, app.terms},
                                         app.dialogs,
                                         pictures,
                                         app.notifications.ReceivedPushNotification};
    const LastGamesPopupFactory lastGames{app.popups, "LastGamesPopup", history};
    const FriendHistoryPopupFactory friendHistory{app.popups, "FriendHistoryPopup", history};
    // Turns the friends popup's wishes into steps that need factories it is not given. In
    // passGate, play fills both callbacks of Pass, so the game goes ahead whichever of them the
    // gate calls.
    FriendGames friendGames{
        .passGate =
            [this](Callback<> play) { versusGate.Pass(play, play, NetworkController::DefaultTimeout); },
        .playMatch =
            [this](const RandomOpponentGameData& game, Callback<> onCompleted) {
                // Replaces the popup that is open, whereas showHistory shows the history without
                // hiding it first.
                app.navigation.HidePopupAndOpen(versus.Create(game, true, onCompleted), false);
            },
        .showHistory =
            [this](const FriendData& other) { app.navigation.ShowPopup(friendHistory.Create(other), true); }};
    const MultiplayerPopupFactory multiplayer{
        app.popups,
        "MultiplayerPopup",
        {app.player, app.network, app.dialogs, pictures, app.notifications.ReceivedPushNotification,
         versusGate, friends, versus, lastGames, rankingList,
         [this] { app.notifications.AskNotificationPermission(); }}};

    // ---- The map and the start screen
    const NewBoosterPopupFactory newBooster{app.popups, "NewBoosterPopup", {app.player}};
    const LevelRewardPopupFactory levelReward{app.popups, "LevelRewardPopup", {app.globals}};
    const EraScrollPopupFactory eraScroll{app.popups, "EraScrollPopup", {app.configs.EraConfigs}};
    // Declared after everything it is given. The designated initialisers must keep the order in
    // which the map's services declare their fields, so a new service goes at the matching place.
    // loginRoad and returnRoad are filled in place as groups of their own.
    const MapScreenFactory mapScreen{
        app.popups,
        "MapScreen",
        {
            .player = app.player,
            .random = app.random,
            .avatarConfig = app.configs.Items.OfflineAvatars,
            .dialogs = app.dialogs,
            .networkController = app.network,
            .fbController = app.fb,
            .pushReceived = app.notifications.ReceivedPushNotification,
            .analytics = app.analytics,
            .loginRoad = {app.player, app.network, app.fb, app.dialogs, social},
            .returnRoad = {app.player, app.navigation, newBooster, levelReward, eraScroll},
            .missionInfoPopupFactory = missionInfo,

            // Shops and offers
            .coinsShopPopupFactory = coinsShop,
            .livesShopPopupFactory = livesShop,
            .salePopupFactory = sale,
            .livesOfferPopupFactory = livesOffer,

            // Chests, daily bonus, profile and settings
            .levelChestPopupFactory = levelChest,
            .bucketsChestPopupFactory = bucketsChest,
            .dailyBonusPopupFactory = dailyBonus,
            .profilePopupFactory = profile,
            .settingsPopupFactory = settings,

            // Versus games and friends
            .multiplayerPopupFactory = multiplayer,
            .giveLivesPopupFactory = giveLives,
            .friendOnMapInfoPopupFactory = friendOnMapInfo,
        }};
    // The head of the chain: GameInstaller creates this screen, which opens the map, and the map
    // is given the factories for what follows.
    const InitialScreenFactory initialScreen{
        app.popups, "InitialScreen", {mapScreen, chooseAvatar, app.fb, app.network}};
    const LevelButtonsControllerFactory levelButtons{
        app.popups,
        "LevelButtonsController",
        {app.player, app.network, {app.configs.Items.OfflineAvatars, app.fb}, locker}};
};

}  // namespace glintfall
