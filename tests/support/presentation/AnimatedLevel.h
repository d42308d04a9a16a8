// A level on the animated board, with the real rules and templates, played through pointer events.
#pragma once

#include <functional>

#include "engine/Scene.h"
#include "platform/SdlFonts.h"
#include "player/LocalizedTerms.h"
#include "presentation/board/GameBoardView.h"
#include "support/base/LogCapture.h"
#include "support/chain/PictureLevel.h"

namespace glintfall {

/// Stands in for the level screen and its HUD. The picture must be one that a grid can hold.
class AnimatedLevel final : private BoardHud, private BoosterUsedListener {
public:
    static constexpr Vec2 ScorePlace = {220, 480};
    static constexpr Vec2 FirstMissionPlace = {-120, 480};
    static constexpr Vec2 MissionStep = {80, 0};

    /// `overrides` is a folder that is searched before the shipped resources.
    explicit AnimatedLevel(const PictureRows& rows, const LevelSetup& setup = {},
                           const std::filesystem::path& overrides = {});
    ~AnimatedLevel() override;

    void RunFrame();
    void RunSeconds(double seconds);
    /// The seconds until the condition holds. Throws std::runtime_error after a minute.
    double RunUntil(const std::function<bool()>& condition);
    /// Until the rules are at rest and every effect is over.
    void Settle();
    void Close() { _systems.Close(); }

    // Pointer events at world positions. None of them runs a frame.

    Vec2 At(IntVector2 cell) const { return _view->GetGridCell(cell)->WorldPosition(); }
    void Press(Vec2 point) { scene.PointerDown(scene.ToScreen(point)); }
    void Move(Vec2 point) { scene.PointerMove(scene.ToScreen(point)); }
    void Lift(Vec2 point) { scene.PointerUp(scene.ToScreen(point)); }

    /// Presses on the first cell and drags through the others, a frame each.
    void Drag(const CellList& cells);
    /// The same with a lift, which the next frame sees.
    void Chain(const CellList& cells);
    /// Chooses the booster and taps the cell, which the next frame sees.
    void UseBooster(BoosterType type, IntVector2 cell);

    GameBoardView& View() const { return *_view; }
    /// A layer of the board's template.
    Node& Layer(std::string_view name) const { return _view->GetNode().Bind(name); }
    GameContext& Game() { return _contexts.game; }
    GameStateContext& State() { return _contexts.gameState; }
    GameEntity ContentAt(IntVector2 cell) const;
    CellList SelectedCells() const;

    LogCapture log;
    const Resources resources;
    const SdlFonts fonts;

private:
    const LocalizedTerms _terms{resources};
    VirtualClock _clock;
    Scheduler _scheduler{_clock};

public:
    Scene scene{{_scheduler, resources, fonts, _terms}, /*effectsSeed=*/1};

private:
    std::vector<ShownMission> ShownMissions() const override;
    Vec2 ScorePosition() const override { return ScorePlace; }
    void OnMissionUpdated(const std::vector<MissionItem>& /*items*/) override {}
    void OnBoosterUsed(BoosterType /*type*/) override {
        State().ReplacePressedInGameBooster(BoosterType::None);
    }

    SystemSlots MakeSlots();
    bool IsAtRest() const;

    Contexts _contexts;
    Random _random;
    LevelSystems _systems;
    GameBoardView* _view = nullptr;
};

}  // namespace glintfall
