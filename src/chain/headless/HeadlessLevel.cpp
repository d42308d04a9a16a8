/*
 * Drives the level's systems from plain calls, with a virtual clock and a presentation that ends
 * animations between frames. The constructor and Restart() both go through Begin(), which fills
 * the contexts and initializes the systems; Settle() then runs frames until the board is at rest.
 * Chain() and UseBooster() put touches into the contexts and run one frame to have them handled,
 * so Settle() belongs between two moves. The outcome comes from the game state or from the win
 * that the class hears as its own listener.
 */
#include "chain/headless/HeadlessLevel.h"

#include <stdexcept>

#include "chain/Chain.h"
#include "chain/boosters/BoosterSystems.h"
#include "chain/input/InputSystems.h"
#include "chain/input/Touches.h"

namespace glintfall {

// Members are initialized in the order of their declaration, so the contexts, the random source
// and the clock must stay declared ahead of _systems, which is built from them.
HeadlessLevel::HeadlessLevel(LevelConfig level, std::shared_ptr<const GridConfig> grid, std::uint64_t seed,
                             std::unique_ptr<InstantPresentation> presentation)
    : _level(std::move(level)),
      _grid(std::move(grid)),
      _presentation(std::move(presentation)),
      _random(seed),
      _systems(_contexts, _random, _clock, _noFiles, MakeSlots()) {
    Begin();
}

void HeadlessLevel::Restart(std::uint64_t seed) {
    _systems.Close();
    // Assigns to the same object instead of making a new one, because the systems were handed a
    // reference to it.
    _random = Random(seed);
    _spent = {};
    _heardOfWin = false;
    Begin();
}

bool HeadlessLevel::Chain(const std::vector<IntVector2>& cells) {
    // The move counter tells whether the chain was released. Cells that the rules refuse are
    // passed over without a word, so the move may have been made with fewer drops than were given.
    const int movesBefore = State().moves().value;
    for (IntVector2 cell : cells) {
        Touch(cell);
    }
    Lift(cells.empty() ? std::nullopt : std::optional(cells.back()));
    RunFrame();
    return State().moves().value > movesBefore;
}

void HeadlessLevel::UseBooster(BoosterType type, IntVector2 cell) {
    // The booster must be chosen before the lift is handled, or the lift would be read as the end
    // of a chain.
    State().ReplacePressedInGameBooster(type);
    Lift(cell);
    RunFrame();
    _presentation->FinishAnimations();
}

void HeadlessLevel::Settle() {
    // A system hears of what a later one did only in the next frame, so one quiet frame proves nothing.
    constexpr int QuietFramesNeeded = 2;
    constexpr int FrameLimit = 10'000;
    int quietFrames = 0;
    for (int frame = 0; quietFrames < QuietFramesNeeded; ++frame) {
        if (frame == FrameLimit) {
            throw std::runtime_error("The board does not come to rest");
        }
        RunFrame();
        // A busy frame starts the count again: rest, busy, rest, rest takes four frames.
        quietFrames = IsAtRest() ? quietFrames + 1 : 0;
    }
}

void HeadlessLevel::Touch(IntVector2 cell) {
    // Several entities may share the cell. Repeated touches on it change nothing more, since
    // TouchDownInputSystem leaves the chain alone when its last drop is touched again.
    for (GameEntity hit : Game().GetEntitiesWithPosition(cell)) {
        ReportTouchDown(_contexts, hit);
    }
}

void HeadlessLevel::Lift(std::optional<IntVector2> cell) {
    ReportTouchUp(_contexts, cell);
}

void HeadlessLevel::RunFrame(double seconds) {
    _clock.Advance(seconds);
    // Animations end before the systems run, so the systems see in this frame what the callbacks
    // changed. Cleanup comes last, because it destroys the touches that Execute reads.
    _presentation->FinishAnimations();
    _systems.Execute();
    _systems.Cleanup();
}

std::optional<LevelResult> HeadlessLevel::Result() const {
    if (_heardOfWin) {
        return LevelResult::Won;
    }
    return State().hasLevelResult() ? std::optional(State().levelResult().value) : std::nullopt;
}

void HeadlessLevel::OnBoosterUsed(BoosterType /*type*/) {
    // A booster left chosen would keep touches from building a chain.
    State().ReplacePressedInGameBooster(BoosterType::None);
}

void HeadlessLevel::OnLevelCompleted(LevelResult result) {
    // A later result that is not a win leaves the win standing.
    _heardOfWin |= result == LevelResult::Won;
}

SystemSlots HeadlessLevel::MakeSlots() {
    // The callback captures this and must not run during construction of _systems, as _spent is
    // initialized after it.
    const SpendBooster spend{_scope,
                             [this](BoosterType type) { ++_spent.at(static_cast<std::size_t>(type)); }};
    return {.input = std::make_unique<InputSystems>(_contexts, _random),
            .boosters = std::make_unique<BoosterSystems>(_contexts, _random, spend)};
}

void HeadlessLevel::Begin() {
    // The tutorial writes to the level's record, so each game gets a copy.
    Game().SetLevelConfig(std::make_shared<LevelConfig>(_level));
    Game().SetGridConfig(_grid);
    Game().SetGameBoardView(_presentation.get());
    _contexts.listeners.CreateEntity().AddBoosterUsedListener(static_cast<BoosterUsedListener*>(this));
    _contexts.listeners.CreateEntity().AddLevelResultListener(static_cast<LevelResultListener*>(this));
    State().SetPauseAllowed(true);
    // Comes last, so that the systems start with the configs, the view and the listeners in place.
    _systems.Initialize();
}

bool HeadlessLevel::IsAtRest() const {
    // A waiting callback, a marked drop or an entity still on its way to a target each mean that a
    // later frame has work to do.
    return State().isIntroAnimationCompleted() && !_presentation->IsAnimating() &&
           !State().isGameBoardRefill() && !State().isShuffle() && CountPressedBoosters(State()) == 0 &&
           Game()
               .GetGroup(GameMatcher::AnyOf(GameMatcher::DestroyedBy, GameMatcher::TargetPosition))
               .IsEmpty();
}

}  // namespace glintfall
