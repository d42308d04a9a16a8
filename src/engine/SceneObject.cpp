/*
 * Passes tasks and delayed calls to the scene's scheduler and tweens to its player, along with the
 * scope that owns them.
 */
#include "engine/SceneObject.h"

#include "engine/Scene.h"

namespace glintfall {

void SceneObject::StartTask(const Owner& scope, Task task) const {
    _scene.GetScheduler().Start(scope, std::move(task));
}

void SceneObject::Delay(const Owner& scope, double seconds, std::function<void()> call) const {
    _scene.GetScheduler().Delay(scope, seconds, std::move(call));
}

TweenHandle SceneObject::Play(const Owner& scope, Tween tween) const {
    return _scene.Tweens().Play(scope, std::move(tween));
}

}  // namespace glintfall
