/*
 * Shows the goals of a level either as a grid of items or as a target score, depending on the
 * mission type. InitMission builds the widgets once from the config; in play, listener calls then
 * update them. Item views and mission items are matched by index alone, so both lists must keep
 * the order of the config.
 */
#include "presentation/hud/MissionInfoView.h"

#include <fmt/core.h>

#include "base/Enum.h"
#include "board/LevelConfig.h"
#include "board/Missions.h"

namespace glintfall {

void MissionItemView::SetType(MissionItemType type, bool isGameplay) {
    constexpr float ScaleInDialogs = 0.85f;
    _missionType = type;
    _image.SetSprite(_image.SpriteFor(NameOf(type)));
    if (!isGameplay) {
        // The scale is set and not multiplied, so repeated calls do not shrink the icon further.
        _image.SetScale(ScaleInDialogs);
    }
}

void MissionItemView::SetProgress(std::optional<int> amount, bool isCompleted) {
    _checkmark.SetActive(isCompleted);
    _amountText.SetActive(amount && !isCompleted);
    // Without an amount the old number stays in the text, which is hidden by then.
    if (amount) {
        _amountText.SetNumber(*amount);
    }
}

void MissionInfoView::InitMission(const LevelConfig& levelConfig, bool isGameplay) {
    _isGameplay = isGameplay;
    if (levelConfig.missionType == MissionType::Mission) {
        InitItems(levelConfig);
    } else if (levelConfig.missionType == MissionType::Points) {
        // The target score is the amount of the first mission entry; at() throws if the list is
        // empty.
        InitPoints(levelConfig.mission.at(0).amount);
    }
}

void MissionInfoView::SubscribeToListenerEvents(ListenersContext& listeners) {
    listeners.CreateEntity().AddScoreListener(this);
    listeners.CreateEntity().AddMissionListener(this);
}

std::vector<BoardHud::ShownMission> MissionInfoView::ShownMissions() const {
    std::vector<BoardHud::ShownMission> shown;
    shown.reserve(_missionItemViews.size());
    for (const MissionItemView* view : _missionItemViews) {
        shown.push_back({view->Type(), view->IconPosition()});
    }
    return shown;
}

// A score of 300 with a target of 5000 reads "300/5000".
void MissionInfoView::SetCurrentScore(std::optional<int> score) {
    _pointsCountText.SetText(score ? fmt::format("{}/{}", *score, _targetScore)
                                   : std::to_string(_targetScore));
}

void MissionInfoView::OnMissionUpdated(const std::vector<MissionItem>& items) {
    constexpr double SecondsUntilShown = 0.2;
    // The items are kept as a member because the view is updated later. If two updates come within
    // the delay, both delayed calls show the newer list.
    _currentMissionItems = items;
    Delay(SecondsUntilShown, [this] { UpdateMissionView(); });
}

void MissionInfoView::InitItems(const LevelConfig& levelConfig) {
    const bool isMystery = levelConfig.mistery == 1;
    for (const MissionItemConfig& entry : levelConfig.mission) {
        auto& view = _missionItemsGrid.Instantiate("Level/MissionItem").Attach<MissionItemView>();
        view.SetType(
            isMystery ? MissionItemType::Mistery : Missions::GetMissionItemType(entry.type, entry.color),
            _isGameplay);
        // In play a mystery goal hides its amount as well as its type; in a dialog the amount is
        // shown beside the mystery icon.
        view.SetProgress(isMystery && _isGameplay ? std::nullopt : std::optional(entry.amount), false);
        _missionItemViews.push_back(&view);
    }
    FitItems();
}

void MissionInfoView::InitPoints(int targetScore) {
    _pointsMissionObject.SetActive(true);
    _targetScore = targetScore;
    // In play the text starts at zero of the target, since no score has been reported yet.
    if (_isGameplay) {
        SetCurrentScore(0);
    } else {
        _pointsCountText.SetText(fmt::format("{} {}", targetScore, Term("points")));
    }
}

/// A row of more goals than the panel was drawn for shrinks.
void MissionInfoView::FitItems() {
    // The items were only just added, so the layout must be brought up to date before the width is
    // read.
    _missionItemsGrid.UpdateLayout();
    const float rowWidth = _missionItemsGrid.Size().x * _missionItemsGrid.Scale().x;
    if (const float room = GetNode().Size().x; rowWidth > room) {
        // A row 600 wide in a room of 480 has its scale multiplied by 0.8. A row that fits is
        // never enlarged.
        _missionItemsGrid.SetScale(_missionItemsGrid.Scale() * (room / rowWidth));
    }
}

void MissionInfoView::UpdateMissionView() {
    // The shorter list sets the end, so a level without item views passes through with nothing to
    // do.
    for (size_t index = 0; index < std::min(_currentMissionItems.size(), _missionItemViews.size()); ++index) {
        const MissionItem& item = _currentMissionItems[index];
        MissionItemView& view = *_missionItemViews[index];
        view.SetType(item.isActive ? item.type : MissionItemType::Mistery, _isGameplay);
        // A target of 10 with 4 collected shows 6. An item that is not active yet stays a mystery
        // without an amount, and gets its real icon on the first update after it becomes active.
        view.SetProgress(item.isActive ? std::optional(item.targetCount - item.currentCount) : std::nullopt,
                         item.IsCompleted());
    }
}

}  // namespace glintfall
