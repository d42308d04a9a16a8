// The one lifetime rule: every subscription, tween, task and callback names an owner and ends with it.
#pragma once

#include <memory>

namespace glintfall {

/// Tells whether an owner still lives. A default one belongs to nobody and reads as ended.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<const bool> _alive;
};

/// Base of whatever subscribes, animates or waits. It has an identity, so it is neither copied nor moved.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndLifetime(); }

    Lifetime GetLifetime() const;

protected:
    /// Ends all that this owns, and all that it is given from now on. For a destructor that does enough to
    /// set off one of the object's own callbacks.
    void EndLifetime();
    /// Ends all that this owns so far.
    void RenewLifetime();

private:
    mutable std::shared_ptr<bool> _alive;  // made on first use: most scene nodes never own anything
    bool _ended = false;
};

/// An owner for a group of things that must be cancellable together: one request's handlers, a repeating
/// call, a looping animation. Keep it as a member, and it also ends with the object.
class Scope final : public Owner {
public:
    void Cancel() { RenewLifetime(); }
};

/// A pointer to an owner that reads as empty once the owner is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : Lifetime()) {}
    Weak(T& object) : Weak(&object) {}

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

}  // namespace glintfall
