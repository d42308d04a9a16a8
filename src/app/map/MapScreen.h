// The screen that the player returns to between levels. It opens the levels and the menus, and leaves the
// rest to its parts: the HUD, the chests, the badges, the login road, the loading screen and the return road.
#pragma once

#include "app/map/LoadingScreen.h"
#include "app/map/LoginRoad.h"
#include "app/map/MapBadges.h"
#include "app/map/MapChests.h"
#include "app/map/MapHud.h"
#include "app/map/ReturnRoad.h"
#include "player/SaleWindow.h"
#include "player/records/UserData.h"
#include "ui/LevelMap.h"

namespace glintfall {

class Analytics;
class ChestPopup;
class CoinsShopPopup;
class DailyBonusPopup;
class FriendOnMapInfoPopup;
class LivesGesturePopup;
class LivesOfferPopup;
class LivesShopPopup;
class MissionInfoPopupFactory;
class MultiplayerPopup;
class ProfilePopupFactory;
class SalePopup;
class SettingsPopup;

class MapScreen final : public Popup, public LevelMap {
public:
    /// The first level that the game does not have.
    static constexpr int FirstMissingLevel = 321;

    struct Services {
        Player& player;
        Random& random;
        const AvatarConfig& avatarConfig;
        const Dialogs& dialogs;
        NetworkController& networkController;
        FBController& fbController;
        Event<>& pushReceived;
        Analytics& analytics;
        LoginRoad::Services loginRoad;
        ReturnRoad::Services returnRoad;
        const MissionInfoPopupFactory& missionInfoPopupFactory;

        // Shops and offers
        const PopupFactory<CoinsShopPopup>& coinsShopPopupFactory;
        const PopupFactory<LivesShopPopup>& livesShopPopupFactory;
        const PopupFactory<SalePopup>& salePopupFactory;
        const PopupFactory<LivesOfferPopup>& livesOfferPopupFactory;

        // Chests, daily bonus, profile and settings
        const PopupFactory<ChestPopup>& levelChestPopupFactory;
        const PopupFactory<ChestPopup>& bucketsChestPopupFactory;
        const PopupFactory<DailyBonusPopup>& dailyBonusPopupFactory;
        const ProfilePopupFactory& profilePopupFactory;
        const PopupFactory<SettingsPopup>& settingsPopupFactory;

        // Versus games and friends
        const PopupFactory<MultiplayerPopup>& multiplayerPopupFactory;
        const PopupFactory<LivesGesturePopup>& giveLivesPopupFactory;
        const PopupFactory<FriendOnMapInfoPopup>& friendOnMapInfoPopupFactory;
    };

    MapScreen(Node& node, const Services& services);

    void Init(bool connectToFB);

    void OnLevelChestValueChanged() override { _chests.RefreshLevelChest(); }
    void OnBucketsChestValueChanged() override { _chests.RefreshBucketsChest(); }
    void OnUncovered() override { RefreshChests(); }
    void CheckHistory() { _badges.CheckHistory(); }

    // ---- Into a level, and back

    /// Opens the level's mission popup with the player's stored record of it.
    void LevelStart(int level);
    void ExecuteLevelButton(int levelNumber) override { LevelStart(levelNumber + 1); }
    void ShowMaxLevelReachedPopup();
    void initLoadingScreen(std::function<void()> startLevel) override;
    void CameBackFromGameScreen() override;
    void PlayChestAndLevelAnim(int buckets, bool level, int startLevel, bool restart) override;

    /// For a friend's marker. Does nothing if the player has no such friend.
    void ShowFriendInfoPopup(int friendId, const std::string& picture);

    // ---- Not connected to anything

    /// Shows the sale button, with the time left, if a sale is on.
    void SaleShopCounter();
    /// The painter's welcome, which leads to level 1.
    Task ShowFirstStartPopup();
    /// For trying things out.
    void UnlockAllLevels();

private:
    void OnFirstFrame() override;

    void OnProfileReplaced();
    void LoadFriends();
    void RefreshChests();
    void ShowStartPopups();
    void ShowMissionInfoPopup(const LevelData& levelData);
    std::vector<FriendData> FriendsWhoPassed(int level) const;

    // The menu buttons, in MapScreenMenus.cpp.
    void WireMenuButtons();
    /// Like `OnClick`, but silent and without effect while the return road plays.
    void OnMenuClick(Button& button, void (MapScreen::*handler)());
    /// Shows the popup, and puts the chests' sparkles out.
    void Open(Popup& popup);
    /// For the popups in which the player deals with what the badge announces.
    void RecheckBadgesAfter(IClosed& popup);
    void ShowSettingsPopup();
    void ShowCoinsShopPopup();
    void ShowSalePopup();
    void ShowLivesShopPopup();
    void ShowRequestPopup();
    void ShowProfilePopup();
    void ShowDailyBonusPopup();
    void ShowMultiplayerPopup();
    void ShowBucketsChestPopUp();
    void ShowLevelChestPopup();
    Task ShowLivesOfferPopup();

    const Services _services;
    Player& _player = _services.player;
    MapHud& _hud = GetNode().Attach<MapHud>(_player, _services.avatarConfig);
    MapChests& _chests = GetNode().Attach<MapChests>(_player);
    MapBadges& _badges =
        GetNode().Attach<MapBadges>(_player, _services.networkController, _services.pushReceived);
    ReturnRoad& _returnRoad = GetNode().Attach<ReturnRoad>(_services.returnRoad, _chests);
    LoadingScreen& _loadingScreen = Bind("loadingScreen").Attach<LoadingScreen>(_services.random);
    LoginRoad _loginRoad{_services.loginRoad};

    Button& _playButton = Bind<Button>("playButton");
    Button& _saleButton = Bind<Button>("saleButton");
    Text& _saleTimerText = Bind<Text>("saleTimerText");

    bool _connectToFB = false;
    std::vector<FriendData> _friends;
    GameCurrentSaleProduct _saleProduct;
};

using MapScreenFactory = PopupFactory<MapScreen>;

}  // namespace glintfall
