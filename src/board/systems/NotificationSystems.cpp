/*
 * Two constant tables pair a kind of component change with the listeners that want to hear of it,
 * and one system template turns each row into a system of its own. The constructor adds the state
 * rows first and the board rows after them, in table order. When a row's system executes, its
 * callback runs for each entity in the matching listeners group and reads the current value from
 * the contexts. The changed entities are not handed on, so a callback must find what it needs in
 * the contexts or on the listener.
 */
#include "board/systems/NotificationSystems.h"

#include "board/RuleSystem.h"

namespace glintfall {

namespace {

/// What sets one kind of notification apart from the others.
template <class Entity>
struct Notification {
    Trigger<Entity> trigger;
    /// Null lets every change through.
    bool (*filter)(Entity);
    Matcher<ListenersEntity> listeners;
    // A plain function pointer, so the lambdas in the tables cannot capture anything. That also
    // lets the tables be constexpr.
    void (*notify)(const Contexts&, ListenersEntity);
};

template <class Entity>
class NotifyListenersSystem final : public RuleSystem<Entity> {
public:
    NotifyListenersSystem(Contexts& contexts, const Notification<Entity>& notification)
        : RuleSystem<Entity>(contexts, {notification.trigger}), _notification(notification) {}

private:
    bool Filter(Entity entity) override {
        // The null test has to come first, as it keeps a row without a filter from being called
        // through a null pointer.
        return _notification.filter == nullptr || _notification.filter(entity);
    }

    void Execute(const std::vector<Entity>& /*entities*/) override {
        // The batch is ignored on purpose of the rule above: however many changes it holds, each
        // listener gets one call for it.
        for (const ListenersEntity listener : this->_contexts.listeners.GetGroup(_notification.listeners)) {
            _notification.notify(this->_contexts, listener);
        }
    }

    Notification<Entity> _notification;
};

/// A unique component goes with its entity.
bool StillSet(GameStateEntity entity) {
    // A component added and removed again before the system runs is dropped here, since the
    // callbacks read the unique component without checking that it exists.
    return entity.IsEnabled();
}

constexpr Notification<GameStateEntity> StateNotifications[] = {
    {GameStateMatcher::Moves.Added(), StillSet, ListenersMatcher::MovesListener,
     [](const Contexts& contexts, ListenersEntity entity) {
         entity.movesListener().value->OnMovesUpdated(contexts.gameState.moves().value);
     }},
    {GameStateMatcher::Seconds.Added(), StillSet, ListenersMatcher::SecondsListener,
     [](const Contexts& contexts, ListenersEntity entity) {
         entity.secondsListener().value->OnSecondsUpdated(contexts.gameState.seconds().value);
     }},
    {GameStateMatcher::Score.Added(), StillSet, ListenersMatcher::ScoreListener,
     [](const Contexts& contexts, ListenersEntity entity) {
         entity.scoreListener().value->OnScoreUpdated(contexts.gameState.score().value);
     }},
    {GameStateMatcher::Buckets.Added(), StillSet, ListenersMatcher::BucketsListener,
     [](const Contexts& contexts, ListenersEntity entity) {
         entity.bucketsListener().value->OnBucketsUpdated(contexts.gameState.buckets().value);
     }},
    {GameStateMatcher::Mission.Added(), StillSet, ListenersMatcher::MissionListener,
     [](const Contexts& contexts, ListenersEntity entity) {
         entity.missionListener().value->OnMissionUpdated(contexts.gameState.mission().items);
     }},
    {GameStateMatcher::LevelResult.Added(), StillSet, ListenersMatcher::LevelResultListener,
     [](const Contexts& contexts, ListenersEntity entity) {
         entity.levelResultListener().value->OnLevelCompleted(contexts.gameState.levelResult().value);
     }},
    {GameStateMatcher::Shuffle.AddedOrRemoved(), nullptr, ListenersMatcher::ShuffleListener,
     [](const Contexts& contexts, ListenersEntity entity) {
         // The flag can be read whether it is set or not, so this row needs no filter and reports
         // the end of a shuffle as well as its start.
         entity.shuffleListener().value->OnShuffleStartedOrFinished(contexts.gameState.isShuffle());
     }},
};

// Counts everything on the board that is marked but not yet Destroyed, not just the batch. Two
// such entities are passed over in silence; if a third is marked while they are still going, the
// listener gets all three.
void NotifyDestruction(const Contexts& contexts, ListenersEntity entity) {
    constexpr size_t FewestWorthTelling = 3;
    const auto going = contexts.game.GetEntities(GameMatcher::DestroyedBy.NoneOf(GameMatcher::Destroyed));
    if (going.size() >= FewestWorthTelling) {
        entity.destructionListener().value->OnDropsDestroyed(going);
    }
}

// The selection row also fires when a drop is deselected. A drop already marked with DestroyedBy
// is left out, so a chain that loses its selection through destruction is not reported as a
// selection.
constexpr Notification<GameEntity> BoardNotifications[] = {
    {GameMatcher::Selected.AddedOrRemoved(),
     [](GameEntity entity) { return entity.hasSelectable() && !entity.hasDestroyedBy(); },
     ListenersMatcher::DropSelectionListener,
     [](const Contexts&, ListenersEntity entity) { entity.dropSelectionListener().value->OnDropSelected(); }},
    {GameMatcher::DestroyedBy.Added(), [](GameEntity entity) { return entity.hasDestroyedBy(); },
     ListenersMatcher::DestructionListener, NotifyDestruction},
};

}  // namespace

NotificationSystems::NotificationSystems(Contexts& contexts) {
    for (const auto& notification : StateNotifications) {
        Add<NotifyListenersSystem<GameStateEntity>>(contexts, notification);
    }
    for (const auto& notification : BoardNotifications) {
        Add<NotifyListenersSystem<GameEntity>>(contexts, notification);
    }
}

}  // namespace glintfall
