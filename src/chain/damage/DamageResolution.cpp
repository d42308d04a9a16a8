/*
 * Works through a strike in a fixed order: the player's obstacles, then the destroyers', then the
 * kinds with rules of their own. An object serves a single strike and gathers the outcome and the
 * flight delays as it goes. Hit is the usual path: it checks resistance, reacts while the old
 * health is still readable, lowers the health, and breaks what has none left. Breaking marks the
 * item with its destroyer, and takes it out of play at once only if the strike says so.
 */
#include "chain/damage/DamageResolution.h"

#include "board/BoardPresentation.h"
#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/Res.h"
#include "chain/Chain.h"

namespace glintfall {
namespace {

using enum FieldContentType;

/// Dry ground is the one thing with health that is no content.
FieldContentType KindOf(GameEntity item) {
    return item.hasFieldContent() ? item.fieldContent().type : Empty;
}

/// Flags and bear traps change with their first hit and go with their second.
bool IsUnhit(GameEntity item) {
    constexpr int FullHealth = 2;
    return item.health().value == FullHealth;
}

// Appends the move once per entry: a log of {4} with 3 entries for move 7 becomes {4, 7, 7, 7}.
SpawnLog With(SpawnLog log, int entries, int move) {
    log.moveNumbers.insert(log.moveNumbers.end(), static_cast<size_t>(entries), move);
    return log;
}

}  // namespace

StrikeOutcome DamageResolution::Resolve(Contexts& contexts, Random& random, Strike strike) {
    DamageResolution resolution(contexts, random, std::move(strike));
    resolution._view.ResetBubbles();
    resolution.CountBigPotsOnce();
    for (GameEntity item : resolution._strike.destructiblesToDestroyByPlayer) {
        resolution.Hit(item);
    }
    for (GameEntity item : resolution._strike.destructiblesToDestroyByDestroyer) {
        // An obstacle in both lists loses one health, not two. The first loop has dealt with it,
        // and Resists looked at the destroyer list even then, so a kind that yields only to
        // destroyers was not spared.
        if (!resolution.IsHitByPlayer(item)) {
            resolution.Hit(item);
        }
    }
    resolution.HandleNestFields();
    resolution.HandleRingBoxFields();
    resolution.HandleEddingsFields();
    return resolution._outcome;
}

DamageResolution::DamageResolution(Contexts& contexts, Random& random, Strike strike)
    : _contexts(contexts),
      _game(contexts.game),
      _random(random),
      _view(*contexts.game.gameBoardView().view),
      _strike(std::move(strike)) {}

bool DamageResolution::IsHitByPlayer(GameEntity item) const {
    return Contains(_strike.destructiblesToDestroyByPlayer, item);
}

bool DamageResolution::IsHitByDestroyer(GameEntity item) const {
    return Contains(_strike.destructiblesToDestroyByDestroyer, item);
}

void DamageResolution::LowerHealth(GameEntity item, int damage) {
    item.ReplaceHealth(item.health().value - damage);
    item.SetAnimateDestructible(true);
    _outcome.struckSomething = true;
}

void DamageResolution::Break(GameEntity item, DestroyerType destroyer, bool atOnce) {
    if (atOnce) {
        item.SetDestroyed(true);
    }
    // An obstacle of four parts goes as a whole. The other parts are always marked GameBoard, so
    // only the struck item can carry the player's credit.
    if (item.hasParentEntity()) {
        for (GameEntity part : GameBoardLogic::GetFourItemsForParent(_game, item, KindOf(item))) {
            if (part != item) {
                part.ReplaceDestroyedBy(DestroyerType::GameBoard);
            }
        }
    }
    item.ReplaceDestroyedBy(destroyer);
    _outcome.destructibleDestroyed = true;
}

void DamageResolution::Hit(GameEntity item) {
    const FieldContentType kind = KindOf(item);
    // Nests and eddings are left to their own handlers after the two loops. Handling them here as
    // well would damage them twice.
    if (!item.hasHealth() || kind == Nest || kind == Eddings || Resists(item)) {
        return;
    }
    // This must come before the health is lowered, because flags and bear traps tell their first
    // hit from their second by the old value.
    ReactToHit(item);
    // Fish and guns react to each hit but lose no health, so they never break here.
    if (kind == Fish || kind == Gun) {
        _outcome.struckSomething = true;
        return;
    }
    LowerHealth(item, 1);
    if (item.health().value <= 0) {
        ReactToLastHit(item);
        Break(item, IsHitByPlayer(item) ? DestroyerType::Player : DestroyerType::GameBoard,
              _strike.removesAtOnce);
    }
}

bool DamageResolution::Resists(GameEntity item) const {
    const FieldContentType kind = KindOf(item);
    // A coloured obstacle yields to a chain of its own colour. With any other chain it needs a
    // destroyer in the same strike.
    const bool needsDestroyer =
        YieldsOnlyToDestroyers(kind) || (item.hasColor() && item.color().value != _strike.chainColor);
    return needsDestroyer && !IsHitByDestroyer(item);
}

void DamageResolution::ReactToHit(GameEntity item) {
    switch (KindOf(item)) {
        case Flag:
            if (IsUnhit(item)) {
                ColorFlag(item);
            }
            break;
        case Fish:
            _view.FishDestroyed(item, NextDelay(item));
            _outcome.struckFish = true;
            break;
        case Gun: _view.GunDestroyed(item, NextDelay(item)); break;
        case BearTrap:
            // The first hit, at health 2, pins the trap in its cell. The next one sends it to the
            // mission panel.
            if (IsUnhit(item)) {
                item.SetMovable(false);
            } else {
                FlyToMission(item);
            }
            break;
        case Glue: FlyToMission(item); break;
        case Leaf:
        case LeafColor:
            FlyToMission(item);
            LogLeaf();
            break;
        default: break;
    }
}

void DamageResolution::ReactToLastHit(GameEntity item) {
    switch (KindOf(item)) {
        case Butterfly:
        case RingBox:
        case Flag:
        case Grapes: FlyToMission(item); break;
        // The contents are unlocked before Hit marks the cage itself as broken.
        case Cage: GameBoardLogic::UnlockCageItems(_game, item.position().value); break;
        default: break;
    }
}

// A flag hit by the chain takes the chain's colour. Otherwise it takes that of the first
// selectable neighbour, or a random one if there is none. From then on Resists holds the flag to
// this colour, so a second hit by a chain has to match it.
void DamageResolution::ColorFlag(GameEntity flag) {
    GridItemColor color = _strike.chainColor;
    if (!IsHitByPlayer(flag)) {
        const auto neighbours = GameBoardLogic::GetSelectableNeighbours(_game, flag.position().value);
        color = neighbours.empty() ? ContextExtensions::RandomColor(_random, _game.gameBoard().maxColors)
                                   : neighbours.front().selectable().color;
    }
    flag.ReplaceColor(color);
    flag.ReplaceAsset(Res::ColorFlags[color]);
}

/// A hit leaf gives every kind of collectible a chance to come back, not only leaves.
void DamageResolution::LogLeaf() {
    GameStateContext& state = _contexts.gameState;
    const int entries = _strike.logEntriesPerLeaf;
    const int move = state.moves().value;
    // The log is moved out, extended and put straight back, which spares a copy of its entries.
    state.ReplaceLeafColorLog(With(std::move(state.EditLeafColorLog()), entries, move));
    state.ReplaceLeafLog(With(std::move(state.EditLeafLog()), entries, move));
    state.ReplaceButterflyLog(With(std::move(state.EditButterflyLog()), entries, move));
    state.ReplacePotLog(With(std::move(state.EditPotLog()), entries, move));
}

void DamageResolution::FlyToMission(GameEntity item) {
    _view.ItemDestroyed(item, NextDelay(item));
}

float DamageResolution::NextDelay(GameEntity item) {
    // Both leaf kinds share one queue: a Leaf, a LeafColor and a Leaf get 0.2, 0.3 and 0.4, while
    // a gun hit in between starts its own at 0.2. A kind's queue is created on first use.
    return _delays[KindOf(item) == LeafColor ? Leaf : KindOf(item)].Next();
}

}  // namespace glintfall
