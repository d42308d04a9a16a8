/*
 * Searches depth first from a shuffled list of the selectable drops, taking each step by the same
 * rule that TouchDownInputSystem applies to touches. The drops found are then turned into cells,
 * in picking order.
 */
#include "chain/headless/RandomChain.h"

#include "board/GameBoardLogic.h"
#include "chain/Chain.h"
#include "chain/input/TouchDownInputSystem.h"

namespace glintfall {
namespace {

/// Goes back on its steps only while the chain is too short to release.
bool Extend(const GameContext& game, Random& random, int longest, std::vector<GameEntity>& chain,
            std::vector<GameEntity> candidates) {
    random.Shuffle(candidates);
    for (GameEntity next : candidates) {
        // Contains() goes first, because CanSelectEntity() expects a drop that is not yet in the
        // chain.
        if (Contains(chain, next) || !TouchDownInputSystem::CanSelectEntity(game, next, chain)) {
            continue;
        }
        chain.push_back(next);
        if (std::ssize(chain) >= longest ||
            Extend(game, random, longest, chain,
                   GameBoardLogic::GetSelectableNeighbours(game, next.position().value))) {
            return true;
        }
        chain.pop_back();
    }
    // A dead end is good enough once the chain can be released, and true keeps its drops through
    // all the callers. False makes the caller take its last drop off and try the next candidate.
    return std::ssize(chain) >= ShortestChain;
}

}  // namespace

std::vector<IntVector2> FindRandomChain(const GameContext& game, Random& random, int longest) {
    std::vector<GameEntity> chain;
    // A smaller `longest` is raised, or the search would stop at a chain too short to release.
    Extend(game, random, std::max(longest, ShortestChain), chain,
           game.GetEntities(GameMatcher::AllOf(GameMatcher::Selectable, GameMatcher::Position)));
    std::vector<IntVector2> cells;
    cells.reserve(chain.size());
    for (GameEntity drop : chain) {
        cells.push_back(drop.position().value);
    }
    return cells;
}

}  // namespace glintfall
