// Tells any number of owners that something happened.
#pragma once

#include <algorithm>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"

namespace glintfall {

/// Handlers run in the order they subscribed. While it is being raised an event may gain handlers (they hear
/// the next raise), lose them (they are not called) or be destroyed (the raise stops).
template <class... Args>
class Event {
public:
    using Handler = typename Callback<Args...>::Function;

    void Subscribe(const Owner& owner, Handler handler) { Subscribe({owner, std::move(handler)}); }
    void Subscribe(Callback<Args...> callback) { Add({std::move(callback), false}); }
    /// For the next raise only.
    void SubscribeOnce(const Owner& owner, Handler handler) { Add({{owner, std::move(handler)}, true}); }

    /// Drops all the owner's handlers. To drop some of them, subscribe those with a `Scope` and cancel it.
    void Unsubscribe(const Owner& owner) {
        for (Slot& slot : _slots) {
            if (slot.callback.BelongsTo(owner)) {
                slot.callback = {};
            }
        }
    }

    bool HasSubscribers() const {
        return std::any_of(_slots.begin(), _slots.end(), [](const Slot& slot) { return !!slot.callback; });
    }

    void Raise(Args... args) {
        const size_t count = _slots.size();
        if (count == 0) {
            return;
        }
        const RaiseGuard guard(*this);
        for (size_t i = 0; guard.lifetime.IsAlive() && i < count; ++i) {
            Slot& slot = _slots[i];
            const Callback<Args...> callback = slot.once ? std::exchange(slot.callback, {}) : slot.callback;
            callback(args...);
        }
    }

private:
    struct Slot {
        Callback<Args...> callback;
        bool once;
    };

    struct RaiseGuard {
        explicit RaiseGuard(Event& raised) : event(raised), lifetime(raised._self.GetLifetime()) {
            ++event._raiseDepth;
        }
        ~RaiseGuard() {
            if (lifetime.IsAlive()) {
                --event._raiseDepth;
            }
        }
        Event& event;
        Lifetime lifetime;
    };

    void Add(Slot slot) {
        // A running raise walks the slots by index, so dead ones are swept only between raises.
        if (_raiseDepth == 0) {
            std::erase_if(_slots, [](const Slot& each) { return !each.callback; });
        }
        _slots.push_back(std::move(slot));
    }

    std::vector<Slot> _slots;
    int _raiseDepth = 0;
    Owner _self;
};

}  // namespace glintfall
