// The part of DamageResolution for big pots, nests, eddings and ring boxes.

#include "board/BoardPresentation.h"
#include "board/GameBoardLogic.h"
#include "chain/Chain.h"
#include "chain/damage/DamageResolution.h"

namespace glintfall {
namespace {

/// What destroyers take off a nest or an eddings object, however many of its cells they reach.
constexpr int DestroyerDamage = 2;

// A big object is struck cell by cell, and each struck item points to the one parent it belongs
// to. AppendOnce folds them together: three struck cells of one nest leave a single entry. The
// type is checked first, because parentEntity() is read without asking whether the item has one.
void AppendParents(std::vector<GameEntity>& parents, const std::vector<GameEntity>& items,
                   FieldContentType type) {
    for (GameEntity item : items) {
        if (GameBoardLogic::IsContent(item, type)) {
            AppendOnce(parents, item.parentEntity().Parent());
        }
    }
}

}  // namespace

// Swaps the struck cells of big pots for their parents, so a pot swept on two cells stands in the
// list once. The parents must be gathered before the erase, which drops the items they are read
// from.
void DamageResolution::CountBigPotsOnce() {
    std::vector<GameEntity>& swept = _strike.destructiblesToDestroyByDestroyer;
    std::vector<GameEntity> parents;
    AppendParents(parents, swept, FieldContentType::BigPot);
    std::erase_if(swept,
                  [](GameEntity item) { return GameBoardLogic::IsContent(item, FieldContentType::BigPot); });
    swept.insert(swept.end(), parents.begin(), parents.end());
}

void DamageResolution::HandleNestFields() {
    // One Stagger serves the whole loop, so the delays run on from one nest to the next.
    Stagger delays(_strike.firstEggDelay);
    for (GameEntity nest : AffectedParents(FieldContentType::Nest)) {
        const int hits = static_cast<int>(ChainDropsBeside(nest).size()) +
                         (IsObjectHitByDestroyer(nest) ? DestroyerDamage : 0);
        // Each chain drop beside the nest is one hit, and a sweep adds two. Health caps the eggs:
        // three drops and a sweep make 3 + 2 = 5 hits, but a nest with 4 health gives up 4 eggs
        // and loses 4.
        const int eggs = std::min(hits, nest.health().value);
        for (int egg = 0; egg < eggs; ++egg) {
            _view.ItemDestroyed(nest, delays.Next());
        }
        LowerHealth(nest, eggs);
        if (nest.health().value <= 0) {
            Break(nest, DestroyerType::Player, _strike.removesAtOnce);
        }
    }
}

/// A ring box must be hit twice in a row: a strike that misses it makes it whole again.
void DamageResolution::HandleRingBoxFields() {
    constexpr int WholeRingBox = 2;
    // Goes over the ring boxes of the whole board, since the ones to restore are those the strike
    // does not list. A box at 1 that is missed goes back to 2.
    for (GameEntity ringBox : GameBoardLogic::GetRingBoxItems(_game)) {
        if (!IsHitByPlayer(ringBox) && !IsHitByDestroyer(ringBox)) {
            ringBox.ReplaceHealth(WholeRingBox);
        }
    }
}

void DamageResolution::HandleEddingsFields() {
    Stagger delays;
    for (GameEntity eddings : AffectedParents(FieldContentType::Eddings)) {
        HitEddings(eddings, delays);
    }
}

// Chain drops take the fillings of their own colours, then a sweep takes up to two of the rest,
// from the back. With red, blue, green and yellow inside, a red drop beside it and a sweep, health
// falls by 1 + 2 = 3; red, yellow and green go, and blue stays.
void DamageResolution::HitEddings(GameEntity eddings, Stagger& delays) {
    const std::vector<GameEntity> drops = ChainDropsBeside(eddings);
    const std::vector<GameEntity> fillings = GameBoardLogic::GetEddingsContent(_game, eddings);
    std::vector<GameEntity> taken;
    std::vector<GameEntity> left;
    for (GameEntity filling : fillings) {
        // The test is made per filling, so one drop takes all fillings of its colour, and a second
        // drop of that colour adds nothing.
        const bool matched = std::ranges::any_of(
            drops, [&](GameEntity drop) { return drop.selectable().color == filling.color().value; });
        (matched ? taken : left).push_back(filling);
    }

    const int sweptAway = IsObjectHitByDestroyer(eddings) ? DestroyerDamage : 0;
    LowerHealth(eddings, static_cast<int>(taken.size()) + sweptAway);
    for (int count = 0; count < sweptAway && !left.empty(); ++count) {
        taken.push_back(left.back());
        left.pop_back();
    }

    const bool emptied = eddings.health().value <= 0;
    // Once the health is gone, the fillings that were neither matched nor swept go too.
    for (GameEntity filling : emptied ? fillings : taken) {
        filling.ReplaceDestroyedBy(DestroyerType::GameBoard);
        _view.ItemDestroyed(filling, delays.Next());
    }
    if (emptied) {
        Break(eddings, DestroyerType::Player, _strike.removesEddingsAtOnce);
    }
}

std::vector<GameEntity> DamageResolution::AffectedParents(FieldContentType type) const {
    std::vector<GameEntity> parents;
    // An object struck by both the sweep and the chain is listed once, so its handler runs once
    // and adds up both kinds of hit itself.
    AppendParents(parents, _strike.destructiblesToDestroyByDestroyer, type);
    AppendParents(parents, _strike.destructiblesToDestroyByPlayer, type);
    return parents;
}

bool DamageResolution::IsObjectHitByDestroyer(GameEntity parent) const {
    // Answers whether, not how often, so a sweep over two cells of a nest costs it no more than a
    // sweep over one. The list also holds items without a parent, hence the check before the read.
    return std::ranges::any_of(_strike.destructiblesToDestroyByDestroyer, [&](GameEntity item) {
        return item.hasParentEntity() && item.parentEntity().Parent() == parent;
    });
}

std::vector<GameEntity> DamageResolution::ChainDropsBeside(GameEntity parent) const {
    std::vector<GameEntity> drops;
    // Starts from the object's own four parts and not from the struck cells, so drops along its
    // whole edge are counted.
    for (GameEntity part : GameBoardLogic::GetFourItemsForParent(_game, parent, parent.fieldContent().type)) {
        for (GameEntity drop : GameBoardLogic::GetSelectableHVNeighbours(_game, part.position().value)) {
            if (Contains(_strike.chain, drop)) {
                AppendOnce(drops, drop);
            }
        }
    }
    return drops;
}

}  // namespace glintfall
