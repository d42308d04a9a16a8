/*
 * Builds a level from a picture and plays it on the animated board, with the rule systems and the
 * view systems sharing one set of contexts. The constructor fills those contexts and then
 * initializes the systems. From then on time passes in RunFrame, through which the waiting and
 * dragging methods go. Pointer events enter the scene between frames, and the rules answer them in
 * the frames that follow.
 */
#include "support/presentation/AnimatedLevel.h"

#include <stdexcept>

#include "board/GameBoardLogic.h"
#include "board/notation/PictureToGrid.h"
#include "chain/Chain.h"
#include "chain/boosters/BoosterSystems.h"
#include "chain/input/InputSystems.h"
#include "presentation/board/InputController.h"
#include "presentation/board/ViewSystems.h"

namespace glintfall {
namespace {

std::vector<std::filesystem::path> ResourceFolders(const std::filesystem::path& overrides) {
    if (overrides.empty()) {
        return {Resources::ShippedFolder()};
    }
    return {overrides, Resources::ShippedFolder()};
}

}  // namespace

AnimatedLevel::AnimatedLevel(const PictureRows& rows, const LevelSetup& setup,
                             const std::filesystem::path& overrides)
    : resources(ResourceFolders(overrides)),
      _random(setup.seed),
      _systems(_contexts, _random, _clock, resources, MakeSlots()) {
    Node& board = scene.Root().Instantiate(GameBoardView::TemplatePath);
    _view = &board.Attach<GameBoardView>(_contexts, static_cast<BoardHud&>(*this));
    board.Attach<InputController>(_contexts, *_view);

    GridConfig grid = ToGridConfig(BoardPicture::Parse(rows), setup.maxColors);
    grid.tutorial = setup.tutorial;
    Game().SetLevelConfig(std::make_shared<LevelConfig>(setup.level));
    Game().SetGridConfig(std::make_shared<const GridConfig>(std::move(grid)));
    Game().SetGameBoardView(_view);
    _contexts.listeners.CreateEntity().AddBoosterUsedListener(static_cast<BoosterUsedListener*>(this));
    State().SetPauseAllowed(true);
    // The configs, the view and the booster listener are in the contexts by now, so that the
    // systems find them as they initialize.
    _systems.Initialize();
    if (setup.opened) {
        Settle();
    }
}

// Members die in reverse order, so the contexts would go before the scene. Clearing it here ends
// the board's components while the contexts they were given still exist.
AnimatedLevel::~AnimatedLevel() {
    Close();
    scene.Clear();
}

void AnimatedLevel::RunFrame() {
    _clock.Advance();
    _systems.Execute();
    _systems.Cleanup();
    scene.Update();
}

void AnimatedLevel::RunSeconds(double seconds) {
    for (long frames = VirtualClock::FramesIn(seconds); frames > 0; --frames) {
        RunFrame();
    }
}

// The condition is tested before each frame: one that already holds returns 0 without running any,
// and one met by the very last frame allowed still counts.
double AnimatedLevel::RunUntil(const std::function<bool()>& condition) {
    constexpr int FrameLimit = 60 * VirtualClock::FramesPerSecond;
    int frames = 0;
    for (; !condition(); ++frames) {
        if (frames == FrameLimit) {
            throw std::runtime_error("The board keeps the test waiting");
        }
        RunFrame();
    }
    return frames * VirtualClock::FrameSeconds;
}

void AnimatedLevel::Settle() {
    // Long enough for the slowest thing that holds nothing up: the pop of a new destroyer.
    constexpr int QuietFramesNeeded = 32;
    int quietFrames = 0;
    RunUntil([&] {
        // One busy frame starts the count again. The first test comes before any frame, so a board
        // already at rest runs 32 frames and passes on the 33rd test.
        quietFrames = IsAtRest() ? quietFrames + 1 : 0;
        return quietFrames > QuietFramesNeeded;
    });
}

// Needs at least one cell. The first is both pressed and moved to, so three cells take three
// frames, and the pointer stays down at the end.
void AnimatedLevel::Drag(const CellList& cells) {
    Press(At(cells.front()));
    for (const IntVector2 cell : cells) {
        Move(At(cell));
        RunFrame();
    }
}

void AnimatedLevel::Chain(const CellList& cells) {
    Drag(cells);
    Lift(At(cells.back()));
}

void AnimatedLevel::UseBooster(BoosterType type, IntVector2 cell) {
    State().ReplacePressedInGameBooster(type);
    Press(At(cell));
    Lift(At(cell));
}

GameEntity AnimatedLevel::ContentAt(IntVector2 cell) const {
    return GameBoardLogic::FindLive(_contexts.game, cell, GameBoardEntityType::FieldContent);
}

CellList AnimatedLevel::SelectedCells() const {
    CellList cells;
    for (const GameEntity drop : GetChain(_contexts.game)) {
        cells.push_back(drop.position().value);
    }
    return cells;
}

std::vector<BoardHud::ShownMission> AnimatedLevel::ShownMissions() const {
    std::vector<ShownMission> shown;
    if (_contexts.gameState.hasMission()) {
        for (const MissionItem& item : _contexts.gameState.mission().items) {
            // An inactive mission keeps its place under the mystery type. Places go by index: x is
            // -120, then -40, then 40.
            shown.push_back({item.isActive ? item.type : MissionItemType::Mistery,
                             FirstMissionPlace + MissionStep * static_cast<float>(shown.size())});
        }
    }
    return shown;
}

// Runs while `_systems` is being constructed, so it may use just the members declared before that
// one; `_view` is not set yet.
SystemSlots AnimatedLevel::MakeSlots() {
    SystemSlots slots{.input = std::make_unique<InputSystems>(_contexts, _random),
                      .boosters = std::make_unique<BoosterSystems>(_contexts, _random, SpendBooster())};
    AddViewSystems(slots, _contexts);
    return slots;
}

bool AnimatedLevel::IsAtRest() const {
    const GameStateContext& state = _contexts.gameState;
    return state.isIntroAnimationCompleted() && !IsBoardBusy(_contexts) && !state.isShuffle() &&
           _contexts.game.GetGroup(GameMatcher::TargetPosition).IsEmpty() &&
           Layer("animations").ChildCount() + Layer("flights").ChildCount() + Layer("debris").ChildCount() ==
               0;
}

}  // namespace glintfall
