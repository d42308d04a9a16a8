/*
 * Lifetimes share one flag with their owner: clearing it ends them all, and dropping it lets
 * GetLifetime begin a new one.
 */
#include "base/Owner.h"

namespace glintfall {

Lifetime Owner::GetLifetime() const {
    if (!_alive && !_ended) {
        _alive = std::make_shared<bool>(true);
    }
    return Lifetime(_alive);
}

void Owner::EndLifetime() {
    RenewLifetime();
    _ended = true;
}

void Owner::RenewLifetime() {
    if (_alive) {
        *_alive = false;
        _alive.reset();
    }
}

}  // namespace glintfall
