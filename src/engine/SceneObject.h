// What nodes and behaviours have in common: the scene's hooks, and tasks and tweens that end with the object.
#pragma once

#include <functional>

#include "base/Owner.h"
#include "base/Task.h"
#include "engine/TweenPlayer.h"

namespace glintfall {

class Node;
class Scene;

class SceneObject : public Owner {
public:
    virtual ~SceneObject() = default;

    Scene& GetScene() const { return _scene; }
    virtual Node& GetNode() = 0;

    /// These go on while the node is inactive. The forms with a `Scope` member also end when it is cancelled.
    void StartTask(Task task) const { StartTask(*this, std::move(task)); }
    void StartTask(const Owner& scope, Task task) const;
    void Delay(double seconds, std::function<void()> call) const { Delay(*this, seconds, std::move(call)); }
    void Delay(const Owner& scope, double seconds, std::function<void()> call) const;
    TweenHandle Play(Tween tween) const { return Play(*this, std::move(tween)); }
    TweenHandle Play(const Owner& scope, Tween tween) const;

protected:
    explicit SceneObject(Scene& scene) : _scene(scene) {}

    /// Once, as soon as the node is active, before it is ticked or drawn.
    virtual void OnFirstFrame() {}
    /// Every frame in which the node is active.
    virtual void Tick() {}
    /// Whenever the node turns active, by itself or with a parent.
    virtual void OnActivated() {}
    /// When a destruction takes effect, while the whole subtree still stands.
    virtual void OnDisposed() {}

private:
    friend class Node;
    friend class Scene;

    Scene& _scene;
};

}  // namespace glintfall
