// The base of the effects that the rules wait for.
#pragma once

#include "base/Callback.h"
#include "engine/Behaviour.h"

namespace glintfall {

/// `onFinish` is called when the effect's node goes, whether it has played out or was removed before that, so
/// the level can never be left waiting.
class BoardEffect : public Behaviour {
public:
    BoardEffect(Node& node, Callback<> onFinish) : Behaviour(node), _onFinish(std::move(onFinish)) {}

protected:
    /// Plays the tween and then removes the effect.
    void PlayToEnd(Tween tween) {
        Play(tween.OnComplete([this] { GetNode().Destroy(); }));
    }

private:
    void OnDisposed() final { _onFinish(); }

    Callback<> _onFinish;
};

}  // namespace glintfall
