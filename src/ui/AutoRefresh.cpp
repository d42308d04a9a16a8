/*
 * Compares the scene's clock with the last restart on every tick; a push and an overdue tick both
 * go through `Reload`, which restarts the interval and then runs the callback.
 */
#include "ui/AutoRefresh.h"

#include "engine/Scene.h"

namespace glintfall {

AutoRefresh::AutoRefresh(Node& node, Event<>& pushReceived, Callback<> reload)
    : AutoRefresh(node, std::move(reload)) {
    pushReceived.Subscribe(*this, [this] { Reload(); });
}

AutoRefresh::AutoRefresh(Node& node, Callback<> reload) : Behaviour(node), _reload(std::move(reload)) {
    Restart();
}

void AutoRefresh::Restart() {
    _lastUpdateTime = GetScene().GetClock().Now();
}

void AutoRefresh::Tick() {
    constexpr TimeSpan Interval = TimeSpan::FromMinutes(10);
    // Time without focus counts too, so coming back after 25 minutes reloads once, at the first
    // tick.
    if (GetScene().HasFocus() && GetScene().GetClock().Now() - _lastUpdateTime > Interval) {
        Reload();
    }
}

void AutoRefresh::Reload() {
    Restart();
    _reload();
}

}  // namespace glintfall
