// A function to be called later, which does nothing once its owner is gone.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/Owner.h"

namespace glintfall {

/// Written at the call as `{*this, [this](int coins) { ... }}`, or `{}` for none.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(const Owner& owner, Function function)
        : _lifetime(owner.GetLifetime()), _function(std::make_shared<Function>(std::move(function))) {}

    /// Whether a call would reach anyone.
    explicit operator bool() const { return _lifetime.IsAlive() && _function && *_function; }

    bool BelongsTo(const Owner& owner) const { return _lifetime == owner.GetLifetime(); }

    void operator()(Args... args) const {
        if (*this) {
            // The function may replace or destroy this very callback, so it runs from a share of its own.
            const auto function = _function;
            (*function)(std::forward<Args>(args)...);
        }
    }

private:
    Lifetime _lifetime;
    std::shared_ptr<Function> _function;
};

}  // namespace glintfall
