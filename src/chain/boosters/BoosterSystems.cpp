/*
 * Runs a booster from the moment its pressed flag is set until that flag is cleared. The base
 * class filters the press and calls Start, which must lead to exactly one Complete, at once or
 * after an effect. Hammer, shark and snake collect their targets first and strike them in a
 * callback when the effect ends, while the shuffle finishes within Start. As IsBoardBusy counts
 * the pressed flags, a path that skipped Complete would keep the board busy. Spending is a
 * separate step, so a booster can end without being paid for.
 */
#include "chain/boosters/BoosterSystems.h"

#include "base/Log.h"
#include "board/BoardPresentation.h"
#include "board/Missions.h"
#include "board/Res.h"
#include "board/RuleSystem.h"
#include "chain/Chain.h"
#include "chain/boosters/BoosterResolution.h"

namespace glintfall {
namespace {

class BoosterSystem : public RuleSystem<GameStateEntity> {
protected:
    BoosterSystem(Contexts& contexts, BoosterType type, Matcher<GameStateEntity> pressed, SpendBooster spend)
        : RuleSystem(contexts, {pressed.Added()}), _type(type), _spend(std::move(spend)) {}

    virtual void Start() = 0;

    void Spend() const { _spend(_type); }

    // The listeners are told while the flag is still set, so to them the board still counts as
    // busy.
    void Complete() {
        for (ListenersEntity each : _contexts.listeners.GetGroup(ListenersMatcher::BoosterUsedListener)) {
            each.boosterUsedListener().value->OnBoosterUsed(_type);
        }
        SetBoosterPressed(_state, _type, false);
    }

    const BoosterType _type;

private:
    /// A booster that is turned down stays chosen, so the next tap aims it again.
    bool Filter(GameStateEntity /*entity*/) final {
        // The count includes this booster's own flag, so 1 means it runs alone. Once the level has
        // a result, no booster starts.
        const bool mayRun =
            IsBoosterPressed(_state, _type) && CountPressedBoosters(_state) == 1 && !_state.hasLevelResult();
        // A refused press is cleared here, because neither Start nor Complete will run for it and
        // its flag would go on blocking the board. An accepted one stays pressed.
        SetBoosterPressed(_state, _type, mayRun);
        return mayRun;
    }

    void Execute(const std::vector<GameStateEntity>& /*entities*/) final { Start(); }

    SpendBooster _spend;
};

/// A booster that picks its targets, plays an effect, and strikes them when the effect ends.
class StrikingBoosterSystem : public BoosterSystem {
public:
    // The pending strike holds a pointer to this system, so its scope is cancelled when the
    // systems are torn down.
    void TearDown() final { _effect.Cancel(); }

protected:
    StrikingBoosterSystem(Contexts& contexts, Random& random, BoosterType type,
                          Matcher<GameStateEntity> pressed, SpendBooster spend)
        : BoosterSystem(contexts, type, pressed, std::move(spend)), _random(random) {}

    IntVector2 AimedCell() const { return _state.pressedInGameBoosterPosition().position; }

    // The targets are copied into the callback and so are fixed when the effect starts. Drops that
    // arrive in those cells while it plays are not struck, and targets that vanish are sorted out
    // by ResolveBooster.
    Callback<> StrikeLater(std::vector<GameEntity> targets) {
        return {_effect, [this, targets = std::move(targets)] { DestroyDrops(targets); }};
    }

    // Without an effect no callback will end the booster, so it ends here, unspent and with
    // nothing struck.
    void GiveUp(std::string_view effectPath) {
        Log::Error("Cannot instantiate {}", effectPath);
        Complete();
    }

private:
    void DestroyDrops(const std::vector<GameEntity>& targets) {
        const StrikeOutcome outcome = ResolveBooster(_contexts, _random, _type, targets);
        // A hammer that changed nothing, for instance because its target vanished meanwhile, costs
        // nothing. The shark and the snake are spent even on an empty line.
        if (outcome.struckSomething || _type != BoosterType::Hammer) {
            Spend();
        }
        Complete();
        if (outcome.struckFish && !outcome.destructibleDestroyed) {
            AnnounceWinByFish();
        }
    }

    /// A fish scores no points and is not destroyed, so nothing else would look at the goals now.
    void AnnounceWinByFish() {
        if (_state.hasMission() && Missions::AreAllCompleted(_state.mission().items)) {
            for (ListenersEntity each : _contexts.listeners.GetGroup(ListenersMatcher::LevelResultListener)) {
                each.levelResultListener().value->OnLevelCompleted(LevelResult::Won);
            }
        }
    }

    Random& _random;
    Scope _effect;
};

/// Strikes one cell. Where there is nothing to strike it ends at once, and is not spent.
class CreateHammerBoosterSystem final : public StrikingBoosterSystem {
public:
    CreateHammerBoosterSystem(Contexts& contexts, Random& random, const SpendBooster& spend)
        : StrikingBoosterSystem(contexts, random, BoosterType::Hammer, GameStateMatcher::PressedHammerBooster,
                                spend) {}

private:
    void Start() override {
        // A cell can hold several targets, such as glue and the drop under it. The first in target
        // order gets the animation, and the whole list is struck.
        const std::vector<GameEntity> targets = GetBoosterTargets(_game, {AimedCell()});
        if (targets.empty()) {
            Complete();
        } else if (!Presentation().StartHammerAnimation(targets.front(), StrikeLater(targets))) {
            GiveUp(Res::ScraperBoosterAnim);
        }
    }
};

/// What sets the shark, which strikes a row, apart from the snake, which strikes a column.
struct LineBooster {
    BoosterType type;
    Matcher<GameStateEntity> pressed;
    // The coordinate that stays fixed and names the line: y for a row, x for a column.
    int IntVector2::* line;
    // The coordinate that counts through the cells of the line.
    int IntVector2::* along;
    int GameBoardComponent::* length;
    // A false result means that the effect did not start, and the booster gives up.
    bool (BoardPresentation::*startEffect)(int, Callback<>);
    std::string_view effectPath;
};

constexpr LineBooster Shark{.type = BoosterType::Shark,
                            .pressed = GameStateMatcher::PressedSharkBooster,
                            .line = &IntVector2::y,
                            .along = &IntVector2::x,
                            .length = &GameBoardComponent::columns,
                            .startEffect = &BoardPresentation::StartSharkAnimation,
                            .effectPath = Res::SharkBoosterAnim};

constexpr LineBooster Snake{.type = BoosterType::Snake,
                            .pressed = GameStateMatcher::PressedSnakeBooster,
                            .line = &IntVector2::x,
                            .along = &IntVector2::y,
                            .length = &GameBoardComponent::rows,
                            .startEffect = &BoardPresentation::StartSnakeAnimation,
                            .effectPath = Res::SnakeBoosterAnim};

// Shark and snake share this code and differ only in the member pointers of their LineBooster.
class LineBoosterSystem final : public StrikingBoosterSystem {
public:
    LineBoosterSystem(Contexts& contexts, Random& random, const SpendBooster& spend, const LineBooster& kind)
        : StrikingBoosterSystem(contexts, random, kind.type, kind.pressed, spend), _kind(kind) {}

private:
    void Start() override {
        // The targets are gathered before the effect starts. An empty line is no reason to stop,
        // unlike with the hammer.
        Callback<> strike = StrikeLater(GetBoosterTargets(_game, CellsOfLine()));
        if (!(Presentation().*_kind.startEffect)(AimedCell().*_kind.line, std::move(strike))) {
            GiveUp(_kind.effectPath);
        }
    }

    std::vector<IntVector2> CellsOfLine() const {
        std::vector<IntVector2> cells;
        for (int step = 0; step < _game.gameBoard().*_kind.length; ++step) {
            // Adds a copy of the aimed cell, then overwrites its running coordinate: a shark aimed
            // at (2, 3) on 5 columns gives (0, 3) to (4, 3).
            cells.emplace_back(AimedCell()).*_kind.along = step;
        }
        return cells;
    }

    // A reference is enough, because Shark and Snake are constants that outlive every system.
    const LineBooster& _kind;
};

using CreateSharkBoosterSystem = LineBoosterSystem;
using CreateSnakeBoosterSystem = LineBoosterSystem;

/// Sets off the board's own shuffle.
class CreateShuffleBoosterSystem final : public BoosterSystem {
public:
    CreateShuffleBoosterSystem(Contexts& contexts, const SpendBooster& spend)
        : BoosterSystem(contexts, BoosterType::Shuffle, GameStateMatcher::PressedShuffleBooster, spend) {}

private:
    void Start() override {
        // Only the request is made here. The pressed flag is cleared in this same call, so it does
        // not cover the time that the shuffle itself takes.
        _state.SetShuffle(true);
        Spend();
        Complete();
    }
};

}  // namespace

BoosterSystems::BoosterSystems(Contexts& contexts, Random& random, const SpendBooster& spend) {
    Add<CreateSharkBoosterSystem>(contexts, random, spend, Shark);
    Add<CreateHammerBoosterSystem>(contexts, random, spend);
    Add<CreateSnakeBoosterSystem>(contexts, random, spend, Snake);
    Add<CreateShuffleBoosterSystem>(contexts, spend);
}

}  // namespace glintfall
