/*
 * Presents a level before it is played and leads on to the gameplay screen. The factory loads the
 * level first, `Init` fills in the texts, and the buttons are wired only after the popup has been
 * shown. `_start` collects what the gameplay screen needs along the way: level and map in `Init`,
 * the booster at the press, and the attempt when the popup has slid away.
 */
#include "popups/level/MissionInfoPopup.h"

#include <fmt/core.h>

#include "engine/Animator.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/FriendMissionRecordView.h"
#include "ui/LevelMap.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {
namespace {

// On levels 2, 5 and 7 the buttons are wired 0.2 seconds after the popup has been shown; on the
// others the delay is 0.
double SecondsUntilButtonsWork(int level) {
    return level == 2 || level == 5 || level == 7 ? 0.2 : 0;
}

}  // namespace

void MissionInfoPopup::Init(LevelFiles level, const LevelData& levelData, LevelMap& map,
                            std::vector<FriendData> friendDatas) {
    // `level` is moved from here, so the configuration is read from `_start` from now on.
    _start = {.level = std::move(level), .map = &map};
    _friendDatas = std::move(friendDatas);
    InitConfigs(_start.level.config, levelData.level);
    InitLevelData(levelData);
    // The delay is worked out now and captured by value, because `levelData` is a reference that
    // may not last until the popup is shown.
    OnPopupShown.SubscribeOnce(*this, [this, seconds = SecondsUntilButtonsWork(levelData.level)] {
        Delay(seconds, [this] { WireButtons(); });
    });
}

void MissionInfoPopup::InitFriendsRecords() {
    const int index = _start.level.config.level - 1;
    for (const FriendData& each : _friendDatas) {
        const bool hasRecord = index >= 0 && index < std::ssize(each.levelData);
        _friendsContent.Instantiate("Friends/FriendMissionRecordView")
            .Attach<FriendMissionRecordView>(_services.pictures)
            .Init(each.username, hasRecord ? each.levelData[index].maxPoints : 0, each.avatar,
                  each.facebookId);
    }
}

void MissionInfoPopup::OnIntroPopupStateChanged(int index) {
    Animator::Of(GetNode()).Play(index < 0 ? "Idle" : fmt::format("MissionPopupAnimIntro{}", index));
}

void MissionInfoPopup::OnIntroPopupHide() {
    _startMissionButton.SetInteractable(true);
    _closePopupButton.SetInteractable(true);
}

void MissionInfoPopup::InitConfigs(const LevelConfig& config, int levelNumber) {
    const bool countsMoves = config.gameMode == GameMode::MovesLevel;
    // The label's own text serves as the prefix, so this may run only once per popup: "Level"
    // becomes "Level 12", and a second run would give "Level 12 12".
    _levelNumberText.SetText(fmt::format("{} {}", _levelNumberText.GetText(), levelNumber));
    _missionInfoView.InitMission(config, false);
    // `moves` holds the limit in either mode: 20 means 20 moves in a moves level and 20 seconds
    // otherwise. Without a limit, the text and image stay as the layout has them.
    if (config.moves != MaxMovesComponent::Unlimited) {
        _movesCountText.SetText(fmt::format("{} {}", config.moves, Term(countsMoves ? "moves" : "sec")));
        _limitImage.SetSprite(_limitImage.SpriteFor(countsMoves ? "moves" : "seconds"));
    }
}

void MissionInfoPopup::InitLevelData(const LevelData& levelData) {
    _pointsObtainedText.SetText(levelData.maxPoints > 0
                                    ? fmt::format("{} {}", levelData.maxPoints, Term("points_reached"))
                                    : Term("not_yet_played"));
    // With 2 buckets the images at index 0 and 1 are lit and the rest are switched off.
    for (int index = 0; index < std::ssize(_bucketImages); ++index) {
        _bucketImages[index]->SetActive(index < levelData.buckets);
    }
}

void MissionInfoPopup::WireButtons() {
    OnClick(_closePopupButton, [this] { Close(); });
    OnClick(_startMissionButton, [this] { OnStartMissionButtonClicked(); });
    _boostersView.Enable();
    _boostersView.OutOfStock.Subscribe(*this, [this](LevelStartBoosterType type) {
        Navigation().ShowPopup(_services.boosterShop.Create(type), true);
    });
}

void MissionInfoPopup::OnStartMissionButtonClicked() {
    // Without a life the shop opens over this popup and nothing is started; the player has to
    // press start again afterwards.
    if (_services.player.Lives() <= 0) {
        Navigation().ShowPopup(_services.livesShop.Create(), true);
        return;
    }
    _start.boosterForUseOnStart = _boostersView.Choice();
    // Subscribed at the press and not in `Init`, so leaving by the close button does not start the
    // level.
    OnReadyToDestroy.SubscribeOnce(*this, [this](Popup&) { StartGameAfterHide(); });
    Close();
}

void MissionInfoPopup::StartGameAfterHide() {
    constexpr int FirstLevelWithLoadingScreen = 6;
    // Constructing the attempt reports the start to analytics, so it waits until the level is
    // really starting. It must also be set before the lambda below copies `_start`.
    _start.attempt = std::make_shared<CampaignAttempt>(_services.attempt, _start.level.config.level);
    // This popup is gone by the end of the loading screen.
    const auto pushLevel = [&navigation = Navigation(), &factory = _services.gameplayScreen, start = _start] {
        navigation.PushMenuScreen(factory.Create(start));
    };
    // The player's progress decides, not the level chosen: at current level 5 the level opens at
    // once, while at 6 even a replay of level 2 gets the loading screen.
    if (_services.player.CurrentLevel() < FirstLevelWithLoadingScreen) {
        pushLevel();
    } else {
        _start.map->initLoadingScreen(pushLevel);
    }
}

Popup& MissionInfoPopupFactory::Create(const LevelData& levelData, LevelMap& map,
                                       std::vector<FriendData> friendDatas) const {
    if (std::optional<LevelFiles> level = LevelFiles::Load(_resources, levelData.level)) {
        return _factory.Create(std::move(*level), levelData, map, std::move(friendDatas));
    }
    // The error dialog is created but not shown, so the caller can show whichever popup it
    // receives in the same way.
    return _dialogs.CreateError();
}

}  // namespace glintfall
