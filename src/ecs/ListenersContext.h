// Who wants to hear of the level's changes: `listeners.CreateEntity().AddMovesListener(this)`.
#pragma once

#include "ecs/Listeners.h"
#include "ecs/core/ComponentList.h"

namespace glintfall {

/// There is no unregistering: a listener must live until the contexts are reset.
template <class Listener>
struct ListenerComponent {
    // Not owned: removing the registration never deletes the listener, and a listener destroyed
    // earlier leaves this pointer dangling. Storing `this` converts it to the interface's own
    // base, so a class that implements two interfaces registers once for each, and the two
    // addresses may differ.
    Listener* value;
};

// clang-format off
#define LISTENERS_COMPONENTS(FLAG, DATA)                                                                     \
    DATA(Plain, BoosterUsedListener, boosterUsedListener, ListenerComponent<BoosterUsedListener>)            \
    DATA(Plain, BucketsListener, bucketsListener, ListenerComponent<BucketsListener>)                        \
    DATA(Plain, DestructionListener, destructionListener, ListenerComponent<DestructionListener>)            \
    DATA(Plain, DropSelectionListener, dropSelectionListener, ListenerComponent<DropSelectionListener>)      \
    DATA(Plain, LevelResultListener, levelResultListener, ListenerComponent<LevelResultListener>)            \
    DATA(Plain, MissionListener, missionListener, ListenerComponent<MissionListener>)                        \
    DATA(Plain, MovesListener, movesListener, ListenerComponent<MovesListener>)                              \
    DATA(Plain, ScoreListener, scoreListener, ListenerComponent<ScoreListener>)                              \
    DATA(Plain, SecondsListener, secondsListener, ListenerComponent<SecondsListener>)                        \
    DATA(Plain, ShuffleListener, shuffleListener, ListenerComponent<ShuffleListener>)
// clang-format on

ECS_DEFINE_CONTEXT(Listeners, LISTENERS_COMPONENTS);

// Adds nothing to the base that the macro builds from the list above. A new kind of listener
// therefore needs an interface in Listeners.h and a DATA line here. The lines are Plain, not
// Unique, so several entities can each carry a listener of the same kind.
class ListenersContext final : public ListenersContextBase {};

}  // namespace glintfall
