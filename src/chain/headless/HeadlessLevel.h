// A whole level without a screen, played through the real systems: for rule tests, benchmarks and bots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Owner.h"
#include "base/Random.h"
#include "base/Resources.h"
#include "base/VirtualClock.h"
#include "board/GridConfig.h"
#include "board/LevelConfig.h"
#include "board/LevelSystems.h"
#include "chain/headless/InstantPresentation.h"
#include "ecs/Contexts.h"

namespace glintfall {

/// Shares nothing but the grid, which it only reads, so each thread may run its own. The same seed and the
/// same calls give the same game.
class HeadlessLevel : private BoosterUsedListener, private LevelResultListener {
public:
    /// Builds the board but runs no frame: Settle() opens it for play.
    HeadlessLevel(
        LevelConfig level, std::shared_ptr<const GridConfig> grid, std::uint64_t seed,
        std::unique_ptr<InstantPresentation> presentation = std::make_unique<InstantPresentation>());

    /// Builds the board anew, as the constructor would with that seed, and keeps the systems.
    void Restart(std::uint64_t seed);

    /// Presses on the first cell, drags through the others and lifts, all in one frame, which it runs.
    /// Returns whether that made a move. What the move destroys is marked, and nothing has fallen yet.
    bool Chain(const std::vector<IntVector2>& cells);
    /// Chooses the booster, taps the cell and lets the effect end. Stocks are without limit.
    void UseBooster(BoosterType type, IntVector2 cell);
    /// Runs frames until nothing more happens. Throws std::runtime_error if the board never comes to rest.
    void Settle();

    /// The parts of Chain(), which the next frame sees. No cell means off the board.
    void Touch(IntVector2 cell);
    void Lift(std::optional<IntVector2> cell = std::nullopt);
    /// Ends the running animations and runs the systems once. A long frame stands for a player's thinking.
    void RunFrame(double seconds = VirtualClock::FrameSeconds);

    /// None while the level goes on.
    std::optional<LevelResult> Result() const;
    int BoostersSpent(BoosterType type) const { return _spent.at(static_cast<std::size_t>(type)); }

    Contexts& GetContexts() { return _contexts; }
    GameContext& Game() { return _contexts.game; }
    const GameContext& Game() const { return _contexts.game; }
    GameStateContext& State() { return _contexts.gameState; }
    const GameStateContext& State() const { return _contexts.gameState; }
    InstantPresentation& Presentation() { return *_presentation; }

private:
    void OnBoosterUsed(BoosterType type) override;
    void OnLevelCompleted(LevelResult result) override;

    SystemSlots MakeSlots();
    void Begin();
    bool IsAtRest() const;

    const LevelConfig _level;
    const std::shared_ptr<const GridConfig> _grid;
    const std::unique_ptr<InstantPresentation> _presentation;
    const Resources _noFiles{std::vector<std::filesystem::path>()};
    Scope _scope;
    Contexts _contexts;
    Random _random;
    VirtualClock _clock;
    LevelSystems _systems;
    std::array<int, static_cast<std::size_t>(BoosterType::None)> _spent{};
    /// A booster that lands the last fish tells the listeners, and sets no LevelResult.
    bool _heardOfWin = false;
};

}  // namespace glintfall
