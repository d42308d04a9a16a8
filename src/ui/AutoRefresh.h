// The rule of every screen that shows what the server knows: it reloads when a push notification arrives, and
// every ten minutes while the app has the focus.
//
//     AutoRefresh& _autoRefresh = GetNode().Attach<AutoRefresh>(pushReceived, Callback<>(*this, reload));
#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/Behaviour.h"

namespace glintfall {

class AutoRefresh final : public Behaviour {
public:
    /// The first ten minutes start now: the first load is the owner's.
    AutoRefresh(Node& node, Event<>& pushReceived, Callback<> reload);
    /// For a screen that does not listen to pushes.
    AutoRefresh(Node& node, Callback<> reload);

    /// The owner has reloaded for a reason of its own, so the ten minutes start again.
    void Restart();

private:
    void Tick() override;
    void Reload();

    Callback<> _reload;
    DateTime _lastUpdateTime;
};

}  // namespace glintfall
