// The part of GameBoardLogic that decides what falls into an empty cell.
#include <algorithm>

#include "base/Random.h"
#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"

namespace glintfall::GameBoardLogic {

namespace {

/// A content slides in diagonally past a locked cell, or past a filled one when nothing can come from above.
bool MayFall(const GameContext& game, IntVector2 from, IntVector2 cell) {
    // A straight fall is never refused here. The tests below concern only the two diagonals.
    if (from.x == cell.x) {
        return true;
    }
    const auto above = GetNeighbour(game, cell, Direction::Up);
    // This is the cell directly below `from`, where the content would land if it fell straight.
    const auto side = GetNeighbour(game, cell, from.x < cell.x ? Direction::Left : Direction::Right);
    if (!above || !side) {
        return false;
    }
    const bool aboveBlocked = IsLocked(game, *above) || NeedsItem(game, *above);
    // An unlocked side cell that is itself empty keeps the content for its own straight fall, so
    // the slide is refused. If the side cell is filled, the slide is allowed only while the cell
    // above is locked or empty, because otherwise the content above can fall straight in.
    return IsLocked(game, *side) || (!NeedsItem(game, *side) && aboveBlocked);
}

// The comparison is strict: with `moves` at 4, an entry of 3 counts and an entry of 4 does not.
// What is logged during a move can therefore bring a replacement only from the next move on. An
// empty log gives false.
bool HoldsEarlierMove(const SpawnLog& log, int moves) {
    return std::ranges::any_of(log.moveNumbers, [moves](int move) { return move < moves; });
}

/// What the first unfinished goal of a type still lacks.
int StillNeeded(const GameStateContext& state, MissionItemType goal) {
    if (state.hasMission()) {
        for (const MissionItem& item : state.mission().items) {
            if (item.type == goal && !item.IsCompleted()) {
                return item.targetCount - item.currentCount;
            }
        }
    }
    // Zero covers both no mission and no open goal of this type. A count on the board is never
    // below zero, so the callers then find nothing due.
    return 0;
}

// No random draw is involved. With a target of 5 and 3 already counted, 2 are lacking, so a drop
// is due while one is on the board but not while two are.
bool IsWaterDue(const Contexts& contexts) {
    const GameStateContext& state = contexts.gameState;
    // A drop that left in this frame is still listed, and rightly so: its goal has not counted it yet.
    const auto onBoard = std::ssize(contexts.game.GetEntitiesWithFieldContent(FieldContentType::Water));
    return HoldsEarlierMove(state.waterLog(), state.moves().value) &&
           onBoard < StillNeeded(state, MissionItemType::WaterDrop);
}

struct Collectable {
    FieldContentType content;
    MissionItemType goal;
    /// Beyond the few that are always kept on the board, one more comes once in this many draws...
    int oneIn;
    /// ...until there are this many.
    int limit;
};

constexpr Collectable ColorLeaves{FieldContentType::LeafColor, MissionItemType::LeafColorField, 5, 7};
constexpr Collectable Leaves{FieldContentType::Leaf, MissionItemType::LeafField, 5, 13};
constexpr Collectable Butterflies{FieldContentType::Butterfly, MissionItemType::ButterflyField, 5, 7};
constexpr Collectable Pots{FieldContentType::Pot, MissionItemType::PotField, 4, 19};

// Take Leaves with 20 still needed: with 1 on the board a leaf is due at once, with 5 only on a
// lucky draw, and with 13 not at all. If only 4 are needed, 4 on the board already stop it, since
// the goal caps the count before `limit` does.
bool IsDue(const Contexts& contexts, Random& random, const Collectable& kind, const SpawnLog& log) {
    constexpr int AlwaysOnBoard = 2;
    constexpr int LuckyDraw = 3;
    if (!HoldsEarlierMove(log, contexts.gameState.moves().value)) {
        return false;
    }
    const auto onBoard = std::ssize(GetLiveContents(contexts.game, kind.content));
    // The draw is taken even if the counts below rule the item out, but not if the log check above
    // has already returned. A `oneIn` below LuckyDraw could never be lucky.
    const bool lucky = random.Range(0, kind.oneIn) == LuckyDraw;
    return onBoard < StillNeeded(contexts.gameState, kind.goal) &&
           (onBoard < AlwaysOnBoard || (lucky && onBoard < kind.limit));
}

}  // namespace

bool NeedsItem(const GameContext& game, IntVector2 cell) {
    // A cell without a live Field needs nothing, so holes in the board are not taken for empty
    // cells.
    return !FindLive(game, cell, GameBoardEntityType::FieldContent) &&
           FindLive(game, cell, GameBoardEntityType::Field);
}

std::vector<IntVector2> GetTopNeighbours(const GameContext& game, IntVector2 cell) {
    std::vector<IntVector2> tops;
    // Without a neighbour straight above, the list stays empty even if a diagonal one exists.
    if (GetNeighbour(game, cell, Direction::Up)) {
        for (const IntVector2 column : {cell + Direction::Left, cell, cell + Direction::Right}) {
            if (const auto top = GetNeighbour(game, column, Direction::Up)) {
                tops.push_back(*top);
            }
        }
    }
    return tops;
}

bool TryRefillWithTopNeighbourContent(GameContext& game, Random& random, IntVector2 cell,
                                      const std::vector<IntVector2>& tops) {
    std::vector<GameEntity> candidates;
    for (const IntVector2 top : tops) {
        const GameEntity content = FindLive(game, top, [](GameEntity entity) { return entity.isMovable(); });
        if (content && MayFall(game, top, cell)) {
            candidates.push_back(content);
        }
    }
    // False means that nothing was changed and no random number was drawn, so the caller can still
    // fill the cell another way.
    if (candidates.empty()) {
        return false;
    }
    const GameEntity falling = random.Pick(candidates);
    falling.RemovePosition();
    falling.AddTargetPosition(cell);
    return true;
}

void RefillWithNewItem(Contexts& contexts, Random& random, IntVector2 cell, int maxColors) {
    using namespace ContextExtensions;
    GameContext& game = contexts.game;
    GameStateContext& state = contexts.gameState;
    constexpr bool Animate = true;

    // All five answers are worked out before one is chosen, so a kind may use up its draw even
    // when an earlier one wins. Moving these calls into the chain below would change the sequence
    // of random numbers. The chain sets the priority, and a kind that loses here gets nothing for
    // this cell.
    const bool water = IsWaterDue(contexts);
    const bool colorLeaf = IsDue(contexts, random, ColorLeaves, state.leafColorLog());
    const bool leaf = IsDue(contexts, random, Leaves, state.leafLog());
    const bool butterfly = IsDue(contexts, random, Butterflies, state.butterflyLog());
    const bool pot = IsDue(contexts, random, Pots, state.potLog());

    if (water) {
        CreateWaterDrop(game, cell, Animate);
        // One entry pays for one drop. If it stayed, it could make water due again for the next
        // cell. The logs of the other kinds are only read here.
        state.EditWaterLog().RemoveOldest();
    } else if (colorLeaf) {
        CreateLeaf(game, cell, RandomColor(random, maxColors), Animate);
    } else if (leaf) {
        CreateLeaf(game, cell, GridItemColor::Undefined, Animate);
    } else if (butterfly) {
        CreateButterfly(game, cell, Animate);
    } else if (pot) {
        CreatePot(game, cell, Animate);
    } else {
        CreateColorDrop(game, cell, RandomColor(random, maxColors), Animate);
    }
}

}  // namespace glintfall::GameBoardLogic
