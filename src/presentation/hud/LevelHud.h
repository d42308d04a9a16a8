// The widgets around the board: goals, counter, score, buckets and the tutorial's hint.
#pragma once

#include "presentation/board/BoardHud.h"
#include "presentation/hud/BucketsView.h"
#include "presentation/hud/Counters.h"
#include "presentation/hud/MissionInfoView.h"

namespace glintfall {

struct TutorialStep;

/// Attached to the level screen's node.
class LevelHud final : public Behaviour, public BoardHud {
public:
    using Behaviour::Behaviour;

    /// Before the board is built, which asks for the goals on show.
    void InitMission(const LevelConfig& levelConfig) { _missionInfoView.InitMission(levelConfig, true); }
    /// After it, when the level has its limit.
    void Init(Contexts& contexts);

    /// After the limit was raised.
    void RefreshCounter() { _movesOrSecondsCounterView.Refresh(); }
    /// Without a step, or without a text in it, the hint goes, unless a step has asked to keep it.
    void ShowHint(const TutorialStep* step);
    void HideHint() { _tutorialMessage.SetActive(false); }

    std::vector<ShownMission> ShownMissions() const override { return _missionInfoView.ShownMissions(); }
    Vec2 ScorePosition() const override { return _scoreView.GetNode().WorldPosition(); }
    void OnMissionUpdated(const std::vector<MissionItem>& items) override {
        _missionInfoView.OnMissionUpdated(items);
    }

private:
    MissionInfoView& _missionInfoView = Bind("missionInfoView").Attach<MissionInfoView>();
    MovesOrSecondsCounterView& _movesOrSecondsCounterView =
        Bind("movesOrSecondsCounterView").Attach<MovesOrSecondsCounterView>();
    ScoreView& _scoreView = Bind("scoreView").Attach<ScoreView>();
    BucketsView& _bucketsView = Bind("bucketsView").Attach<BucketsView>();
    Node& _multiplayerImage = Bind("multiplayerImage");
    Node& _tutorialMessage = Bind("tutorialMessage");
    Text& _tutorialMessageText = Bind<Text>("tutorialMessageText");
    bool _keepTutorialMsg = false;
};

}  // namespace glintfall
