/*
 * Ties the map's parts together: the login road brings the player online, the return road handles
 * the way back from a level, and the HUD, badges and chests show the state. Init must come before
 * the first frame, because OnFirstFrame starts the login with the choice that Init stored. Every
 * start of a level from here goes through LevelStart, which ends in the mission popup or the
 * message that there are no more levels.
 */
#include "app/map/MapScreen.h"

#include <algorithm>

#include "base/Log.h"
#include "online/FBController.h"
#include "online/NetworkController.h"
#include "online/services/Analytics.h"
#include "player/Player.h"
#include "player/SoundController.h"
#include "popups/dialogs/Dialogs.h"
#include "popups/level/MissionInfoPopup.h"

namespace glintfall {

MapScreen::MapScreen(Node& node, const Services& services)
    : Popup(node, {.isMenuScreen = true, .slides = false}), _services(services) {
    // The current level is read at the click, so the button follows the player's progress.
    _playButton.Clicked.Subscribe(*this, [this] { LevelStart(_player.CurrentLevel()); });
    WireMenuButtons();
}

void MapScreen::Init(bool connectToFB) {
    _connectToFB = connectToFB;
    _loginRoad.ProfileUpdated.Subscribe(*this, [this] { _badges.UpdateData(); });
    // Subscribed before the login starts: without a social connection LoginRoad raises this inside
    // Start, and the start popups would be missed.
    _loginRoad.ReadyForPopups.Subscribe(*this, [this] { ShowStartPopups(); });
    _services.analytics.Initialize();
}

void MapScreen::LevelStart(int level) {
    if (level >= FirstMissingLevel) {
        // Comes before the return road is asked, so this message appears even when that would
        // refuse a start.
        ShowMaxLevelReachedPopup();
    } else if (_returnRoad.AllowLevelStart()) {
        ShowMissionInfoPopup(_player.LevelDataOf(level));
    }
}

void MapScreen::ShowMaxLevelReachedPopup() {
    PlayClick();
    Open(_services.dialogs.CreateError("too_fast_for_us"));
}

void MapScreen::initLoadingScreen(std::function<void()> startLevel) {
    _loadingScreen.Show(std::move(startLevel));
}

void MapScreen::CameBackFromGameScreen() {
    // Until the return road starts. A popup opened now would lie under the next mission popup, come back over
    // the loading screen, and could start a second level.
    _returnRoad.InteractableButtons(false);
    _hud.InitBackground();
    _loadingScreen.Hide();
    _returnRoad.CheckLevelStartReward(false);
}

void MapScreen::PlayChestAndLevelAnim(int buckets, bool level, int startLevel, bool restart) {
    if (restart) {
        // CameBackFromGameScreen turned the buttons off, and a restart does not go through the
        // return road's Start, so they are turned on here.
        _returnRoad.InteractableButtons(true);
        LevelStart(startLevel);
    } else {
        _returnRoad.Start(buckets, level, startLevel);
    }
}

void MapScreen::UnlockAllLevels() {
    constexpr int Points = 10000;
    constexpr int Buckets = 3;
    constexpr int Coins = 5000;

    std::vector<LevelData> records;
    // Runs one past MaxLevel, so the level that becomes current below has a record too. The new
    // list replaces the old one, and earlier scores are lost.
    for (int level = 1; level <= Globals::MaxLevel + 1; ++level) {
        records.push_back({.maxPoints = Points, .buckets = Buckets, .level = level});
    }
    _player.ReplaceLevelDatas(std::move(records));
    _player.SetCurrentLevel(Globals::MaxLevel + 1);
    _player.SetCoins(Coins);
}

void MapScreen::OnFirstFrame() {
    // Counted before the login starts, because ShowStartPopups may run inside it and compares this
    // count with 1 and 5.
    _player.SetGameLaunchesCount(_player.GameLaunchesCount() + 1);
    _services.networkController.OnGetUser.Subscribe(*this, [this] { OnProfileReplaced(); });
    _services.fbController.OnFBLoggedIn.Subscribe(*this, [this] {
        OnProfileReplaced();
        LoadFriends();
    });
    LoadFriends();
    _loginRoad.Start(_connectToFB);

    _hud.Start();
    Sound().PlayMusic(MusicClipType::MapMusic);
    RefreshChests();
    _returnRoad.CheckLevelStartReward(false);
}

// Replacing the profile raises none of the player's events, so HUD and chests are refreshed by
// hand.
void MapScreen::OnProfileReplaced() {
    _hud.ShowProfile();
    RefreshChests();
    _returnRoad.CheckLevelStartReward(false);
}

// Until an answer comes, `_friends` keeps what it had, so a mission popup opened early may list
// nobody.
void MapScreen::LoadFriends() {
    _services.networkController.GetFriendList({*this, [this](const auto& friends) { _friends = friends; }},
                                              {});
}

void MapScreen::RefreshChests() {
    _chests.RefreshBucketsChest();
    _chests.RefreshLevelChest();
}

void MapScreen::ShowStartPopups() {
    constexpr int LivesOfferLaunch = 5;
    // The first launch leads a new player straight into level 1; the fifth may offer lives. The
    // count cannot be both, so at most one of them opens.
    if (_player.GameLaunchesCount() == 1 && _player.CurrentLevel() == 1) {
        LevelStart(1);
    }
    if (_player.GameLaunchesCount() == LivesOfferLaunch && !_player.HasExtraLives()) {
        StartTask(ShowLivesOfferPopup());
    }
}

void MapScreen::ShowMissionInfoPopup(const LevelData& levelData) {
    PlayClick();
    Open(_services.missionInfoPopupFactory.Create(levelData, *this, FriendsWhoPassed(levelData.level)));
}

std::vector<FriendData> MapScreen::FriendsWhoPassed(int level) const {
    constexpr int FirstLevelWithFriends = 8;
    std::vector<FriendData> passed;
    if (level >= FirstLevelWithFriends) {
        std::ranges::copy_if(_friends, std::back_inserter(passed), [level](const FriendData& each) {
            // A friend must be beyond the level and have at least that many records. For level 10,
            // a friend on level 11 with 10 records is listed, one still on level 10 is not. Below
            // level 8 the list stays empty.
            return each.currentLevel > level && std::ssize(each.levelData) >= level;
        });
    }
    return passed;
}

}  // namespace glintfall
