/*
 * Checks how component changes are collected and delivered to reactive systems. A collector
 * listens to a context from its construction and gathers the entities whose changes fit its
 * trigger. A Probe passes the gathered entities that survive its filter to a function when its
 * Feature executes, and the tests record those calls in a string or a counter. Systems must
 * therefore be registered before the changes they are to notice.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ecs/Feature.h"
#include "ecs/GameContext.h"
#include "ecs/ReactiveSystem.h"

namespace glintfall {
namespace {

using Entities = std::vector<GameEntity>;

/// Hands each batch of entities that are not Disabled to a function.
class Probe : public ReactiveSystem<GameEntity> {
public:
    Probe(GameContext& game, Trigger<GameEntity> trigger, std::function<void(const Entities&)> onBatch)
        : ReactiveSystem(game, {trigger}), _onBatch(std::move(onBatch)) {}

private:
    // Asked when the system executes, not when the change happens, so an entity disabled in
    // between is left out.
    bool Filter(GameEntity entity) override { return !entity.isDisabled(); }
    void Execute(const Entities& entities) override { _onBatch(entities); }

    std::function<void(const Entities&)> _onBatch;
};

TEST(CollectorTest, HearsExactlyTheEventsOfItsTrigger) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(GameEntity);
        bool added;
        bool removed;
    };
    // An entity counts as removed once it stops matching the whole matcher, so gaining the
    // excluded Destroyed is a removal. A replacement is heard as both, even though the entity
    // matches before and after.
    const Case cases[] = {
        {"a replacement is both", [](GameEntity e) { e.ReplaceHealth(1); }, true, true},
        {"a removal", [](GameEntity e) { e.RemoveHealth(); }, false, true},
        {"an excluded component arrives", [](GameEntity e) { e.SetDestroyed(true); }, false, true},
        {"destruction", [](GameEntity e) { e.Destroy(); }, false, true},
        {"a flag set to what it is", [](GameEntity e) { e.SetMovable(true); }, false, false},
        {"an unrelated component", [](GameEntity e) { e.AddSelected(0); }, false, false},
    };
    constexpr auto Watched =
        GameMatcher::AllOf(GameMatcher::Health, GameMatcher::Movable).NoneOf(GameMatcher::Destroyed);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        GameContext game;
        const GameEntity entity = game.CreateEntity();
        // The entity is made to match before the collectors exist, so this setup is not heard and
        // only the change under test can be.
        entity.AddHealth(2);
        entity.SetMovable(true);
        const Collector<GameEntity> added(game, {Watched.Added()});
        const Collector<GameEntity> removed(game, {Watched.Removed()});

        each.change(entity);

        EXPECT_EQ(added.CollectedEntities().size(), each.added ? 1U : 0U);
        EXPECT_EQ(removed.CollectedEntities().size(), each.removed ? 1U : 0U);
    }
}

TEST(CollectorTest, ListsEachEntityOnceEvenWhenARecordIsReused) {
    GameContext game;
    const Collector<GameEntity> collector(game, {GameMatcher::Health.AddedOrRemoved()});

    // The first entity fires twice, on gaining health and on destruction, yet is listed once. It
    // stays listed as a dead handle, distinct from the second.
    const GameEntity first = game.CreateEntity();
    first.AddHealth(2);
    first.Destroy();
    const GameEntity second = game.CreateEntity();
    second.AddHealth(1);

    EXPECT_EQ(collector.CollectedEntities(), (Entities{first, second}));
}

TEST(ReactiveSystemTest, AChangeReachesLaterSystemsAtOnceAndTheOthersInTheNextFrame) {
    GameContext game;
    std::string calls;
    Feature feature;
    const auto trigger = GameMatcher::Health.Added();
    feature.Add<Probe>(game, trigger, [&](const Entities&) { calls += 'a'; });
    // Reading the first element is fine because the function is not called with an empty batch.
    feature.Add<Probe>(game, GameMatcher::Movable.Added(), [](const Entities& all) { all[0].AddHealth(1); });
    feature.Add<Probe>(game, trigger, [&](const Entities&) { calls += 'z'; });

    // In frame one the first system has nothing, the second adds health, and the third hears it at
    // once: "z|". In frame two the first system catches up: "a|". Nothing is left for frame three,
    // which adds only the bar.
    game.CreateEntity().SetMovable(true);
    for (int frame = 0; frame < 3; ++frame) {
        feature.Execute();
        calls += '|';
    }

    EXPECT_EQ(calls, "z|a||");
}

TEST(ReactiveSystemTest, FilteredClearedAndUnwatchedChangesRunNothing) {
    GameContext game;
    int runs = 0;
    Feature feature;
    feature.Add<Probe>(game, GameMatcher::Health.Added(), [&](const Entities&) { ++runs; });
    const GameEntity entity = game.CreateEntity();

    entity.ReplaceHealth(1);
    // The change is already collected when the entity is disabled, so only the filter can stop it.
    entity.SetDisabled(true);
    feature.Execute();
    entity.SetDisabled(false);

    entity.ReplaceHealth(2);
    // Clearing drops the change collected just before it.
    feature.ClearReactiveSystems();
    feature.Execute();

    feature.DeactivateReactiveSystems();
    // Changes made while the systems are deactivated are not collected, and activating them does
    // not replay what was missed.
    entity.ReplaceHealth(3);
    feature.ActivateReactiveSystems();
    feature.Execute();
    EXPECT_EQ(runs, 0);

    // Shows that the system still works, so the zero above does not come from one that had stopped
    // listening.
    entity.ReplaceHealth(4);
    feature.Execute();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace glintfall
