/*
 * Checks how entities and their components live in a context: handles, unique components, the
 * position index, matchers, groups and reset. GoogleTest builds a new fixture object for each
 * test, so no entity carries over from one to the next. A test changes entities through handles or
 * the context itself, then reads the outcome back through a handle, a lookup or a group. Misuse is
 * expected to throw EcsError and leave the stored values as they were.
 */
#include <gtest/gtest.h>

#include "ecs/Contexts.h"
#include "ecs/core/EcsError.h"

namespace glintfall {
namespace {

using Entities = std::vector<GameEntity>;

class ContextTest : public testing::Test {
protected:
    GameEntity At(IntVector2 cell) {
        const GameEntity entity = game.CreateEntity();
        entity.AddPosition(cell);
        return entity;
    }

    // Must stay declared before the two references, because members are initialised in declaration
    // order and both bind to parts of this object.
    Contexts contexts;
    GameContext& game = contexts.game;
    GameStateContext& state = contexts.gameState;
};

TEST_F(ContextTest, ComponentsAreAddedReplacedAndRemovedAndMisuseIsAnError) {
    const GameEntity entity = game.CreateEntity();
    EXPECT_THROW(entity.health(), EcsError);
    EXPECT_THROW(entity.RemoveHealth(), EcsError);

    // Replace works on an entity that lacks the component and adds it, whereas Add throws if it is
    // present and keeps the old value, here 3.
    entity.ReplaceHealth(3);
    EXPECT_THROW(entity.AddHealth(1), EcsError);
    EXPECT_EQ(entity.health().value, 3);

    entity.RemoveHealth();
    EXPECT_FALSE(entity.hasHealth());
}

TEST_F(ContextTest, AHandleIsNeverMistakenForTheEntityThatTakesItsPlace) {
    const GameEntity first = At({1, 1});
    // The flag is set so that the second entity would show it if anything were carried over from
    // the destroyed one.
    first.SetMovable(true);
    first.Destroy();
    const GameEntity second = At({2, 2});

    EXPECT_NE(first, second);
    EXPECT_FALSE(first.IsEnabled());
    // Through a dead handle, queries answer false while changes throw.
    EXPECT_FALSE(first.hasPosition());
    EXPECT_FALSE(second.isMovable());
    EXPECT_THROW(first.ReplacePosition({0, 0}), EcsError);
    EXPECT_THROW(first.Destroy(), EcsError);
    EXPECT_FALSE(GameEntity().hasPosition());
}

TEST_F(ContextTest, ValuesAreReleasedWithTheirComponentOrEntity) {
    const auto resource = std::make_shared<int>();
    const GameEntity entity = game.CreateEntity();

    // The aliasing constructor shares ownership of resource but points to null, so no EntityView
    // is needed. While the component holds its copy the count is above 1, and back at 1 only the
    // local pointer is left.
    entity.AddView(std::shared_ptr<EntityView>(resource, nullptr));
    entity.RemoveView();
    EXPECT_EQ(resource.use_count(), 1);

    entity.AddView(std::shared_ptr<EntityView>(resource, nullptr));
    entity.Destroy();
    EXPECT_EQ(resource.use_count(), 1);
}

TEST_F(ContextTest, EachUniqueComponentHasOneEntityOfItsOwn) {
    state.ReplaceScore(5);
    state.SetPaused(true);
    // Setting the flag twice must not make a second entity: the count of 2 is one for the score
    // and one for the pause.
    state.SetPaused(true);
    EXPECT_EQ(state.GetGroup().Count(), 2);

    // A plain EXPECT_THROW could not compare the message, so the exception is caught by hand and a
    // missing one is reported as a failure.
    try {
        state.SetScore(7);
        ADD_FAILURE() << "a second score was accepted";
    } catch (const EcsError& error) {
        EXPECT_STREQ(error.what(),
                     "Could not set Score!\nGameState already has an entity with ScoreComponent!\n"
                     "You should check if the context already has a scoreEntity before setting it or use "
                     "context.ReplaceScore().");
    }
    EXPECT_EQ(state.score().value, 5);

    // CreateEntity with AddScore gets past the check in SetScore. With two scores present a single
    // answer is impossible, so reads throw until the extra entity is gone.
    const GameStateEntity impostor = state.CreateEntity();
    impostor.AddScore(9);
    EXPECT_THROW(state.score(), EcsError);
    EXPECT_THROW(state.GetGroup(GameStateMatcher::Score).GetSingleEntity(), EcsError);
    impostor.Destroy();
    EXPECT_EQ(state.score().value, 5);

    state.RemoveScore();
    state.SetPaused(false);
    EXPECT_TRUE(state.GetGroup().IsEmpty());
    EXPECT_THROW(state.score(), EcsError);
}

TEST_F(ContextTest, TheIndexFollowsPositionsAndListsACellInCreationOrder) {
    const GameEntity older = At({0, 0});
    const GameEntity newer = At({3, 4});

    // The older entity reaches the cell last but is still listed first, so order follows creation
    // and not arrival.
    older.ReplacePosition({3, 4});
    EXPECT_EQ(game.GetEntitiesWithPosition({0, 0}), Entities{});
    EXPECT_EQ(game.GetEntitiesWithPosition({3, 4}), (Entities{older, newer}));

    older.RemovePosition();
    newer.Destroy();
    EXPECT_EQ(game.GetEntitiesWithPosition({3, 4}), Entities{});
}

TEST_F(ContextTest, CellsOffTheBoardAreToldApart) {
    // Entities pile up over the loop, so two cells sharing a key would return two entities. With x
    // + 64 * y as the key, {0, 1} and {64, 0} would both give 64; keeping only the low six bits
    // would turn {-1, 0} into {63, 0}.
    for (const IntVector2 cell : {IntVector2{0, 1}, {64, 0}, {0, 64}, {-1, 0}, {0, -1}, {63, 0}, {0, 0}}) {
        const GameEntity entity = At(cell);
        EXPECT_EQ(game.GetEntitiesWithPosition(cell), Entities{entity});
    }
}

TEST_F(ContextTest, MatchersCombine) {
    const GameEntity placed = At({0, 0});
    const GameEntity movable = At({1, 0});
    movable.SetMovable(true);
    const GameEntity falling = game.CreateEntity();
    falling.AddTargetPosition({2, 0});

    EXPECT_EQ(game.GetEntities(GameMatcher::AllOf(GameMatcher::Position, GameMatcher::Movable)),
              Entities{movable});
    // The extra parentheses around the expected list keep the macro from splitting it at the
    // comma.
    EXPECT_EQ(game.GetEntities(GameMatcher::AnyOf(GameMatcher::Movable, GameMatcher::TargetPosition)),
              (Entities{movable, falling}));
    EXPECT_EQ(game.GetEntities(GameMatcher::Position.NoneOf(GameMatcher::Movable)), Entities{placed});
}

TEST_F(ContextTest, AGroupCanBeWalkedWhileEntitiesComeAndGo) {
    const Entities entities{At({0, 0}), At({1, 0}), At({2, 0}), At({3, 0})};

    Entities visited;
    // The walk covers the entities present at its start, minus those destroyed before their turn.
    // Entity 2 is therefore skipped, and the ones added at {9, 9} are not visited; otherwise each
    // step would add another and the loop would not end.
    for (const GameEntity entity : game.GetGroup(GameMatcher::Position)) {
        visited.push_back(entity);
        if (entity == entities[1]) {
            entities[2].Destroy();
        }
        entity.Destroy();
        At({9, 9});
    }

    EXPECT_EQ(visited, (Entities{entities[0], entities[1], entities[3]}));
}

TEST_F(ContextTest, ResetEmptiesEverythingAndNumbersFromZero) {
    const GameEntity before = At({1, 1});
    game.SetGameBoard(7, 9, 5);
    state.SetMoves(3);

    contexts.Reset();

    EXPECT_FALSE(game.hasGameBoard());
    EXPECT_FALSE(state.hasMoves());
    EXPECT_EQ(game.GetEntitiesWithPosition({1, 1}), Entities{});
    // The new entity exists before the old handle is checked, so a restarted numbering must not
    // bring that handle back to life.
    EXPECT_EQ(game.CreateEntity().CreationIndex(), 0);
    EXPECT_FALSE(before.IsEnabled());
}

}  // namespace
}  // namespace glintfall
