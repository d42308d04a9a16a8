// The goals of a level: its items with what is left of each, or its target score. In a dialog it stands
// still.
#pragma once

#include "ecs/ListenersContext.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "presentation/board/BoardHud.h"

namespace glintfall {

struct LevelConfig;

class MissionItemView final : public Behaviour {
public:
    using Behaviour::Behaviour;

    MissionItemType Type() const { return _missionType; }
    Vec2 IconPosition() const { return _image.WorldPosition(); }
    void SetType(MissionItemType type, bool isGameplay);
    /// A completed item shows its check mark in place of any amount.
    void SetProgress(std::optional<int> amount, bool isCompleted);

private:
    Image& _image = Bind<Image>("image");
    Text& _amountText = Bind<Text>("amountText");
    Node& _checkmark = Bind("checkmark");
    MissionItemType _missionType = MissionItemType::Mistery;
};

class MissionInfoView final : public Behaviour, public ScoreListener, public MissionListener {
public:
    using Behaviour::Behaviour;

    void InitMission(const LevelConfig& levelConfig, bool isGameplay);
    void SubscribeToListenerEvents(ListenersContext& listeners);
    std::vector<BoardHud::ShownMission> ShownMissions() const;

    /// Without a score the target stands alone.
    void SetCurrentScore(std::optional<int> score);
    void OnScoreUpdated(int score) override { SetCurrentScore(score); }
    void OnMissionUpdated(const std::vector<MissionItem>& items) override;

private:
    void InitItems(const LevelConfig& levelConfig);
    void InitPoints(int targetScore);
    void FitItems();
    void UpdateMissionView();

    Node& _missionItemsGrid = Bind("missionItemsGrid");
    Node& _pointsMissionObject = Bind("pointsMissionObject");
    Text& _pointsCountText = Bind<Text>("pointsCountText");
    bool _isGameplay = false;
    int _targetScore = 0;
    std::vector<MissionItemView*> _missionItemViews;
    std::vector<MissionItem> _currentMissionItems;
};

}  // namespace glintfall
