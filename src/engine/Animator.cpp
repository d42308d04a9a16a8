/*
 * Turns a named state into one tween and runs it in the animator's scope. Play cancels the old
 * tween, puts each track at its first key, then adds the moves between keys, the events and what
 * follows the end. Callbacks hold references into the shared states, which `_states` keeps alive.
 */
#include "engine/Animator.h"

#include "base/Log.h"

namespace glintfall {
namespace {

/// The keys belong to the animator's states, which outlive the tween.
Tween TweenOf(Node& target, const std::vector<AnimatorState::Key>& keys) {
    Tween tween;
    // Each key after the first makes one piece, from the key before to itself. Keys at 0, 0.5 and
    // 1.2 give a piece at 0 lasting 0.5 and one at 0.5 lasting 0.7.
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto begin = [&target, &key = keys[i]]() -> Tween::Apply {
            return [&](float t) { key.apply(target, t); };
        };
        const float start = keys[i - 1].time;
        tween.At(start, Tween::Custom(target, keys[i].time - start, begin).Eased(keys[i].ease));
    }
    return tween;
}

}  // namespace

Animator::Animator(Node& node, std::shared_ptr<const States> states)
    : Behaviour(node), _states(std::move(states)) {}

Animator& Animator::Of(Node& node) {
    Animator* const animator = node.Get<Animator>();
    return animator ? *animator : node.Attach<Animator>(std::make_shared<States>());
}

void Animator::Play(std::string_view state) {
    // An unknown name returns before anything changes, so the state now playing goes on.
    const auto found = _states->byName.find(state);
    if (found == _states->byName.end()) {
        Log::Error("{}: no animator state \"{}\"", GetNode().Place(), state);
        return;
    }
    const AnimatorState& played = found->second;
    _current = found->first;
    _playing.Cancel();

    Tween tween;
    tween.ThenWait(played.duration);
    for (const AnimatorState::Track& track : played.tracks) {
        Node& target = TargetOf(track);
        // A track must have at least one key. Passing 1 sets the first key's value in full.
        track.keys.front().apply(target, 1);
        tween.At(0, TweenOf(target, track.keys));
    }
    for (const auto& event : played.events) {
        tween.CallAt(event.first, [this, &event] { _events.Raise(event.second); });
    }
    // A looping state has no end, so its `next` is ignored.
    if (played.loop) {
        tween.Loops(Tween::Forever);
    } else if (!played.next.empty()) {
        tween.OnComplete([this, &played] { Play(played.next); });
    }
    SceneObject::Play(_playing, std::move(tween));
}

void Animator::OnEvent(std::string name, const Owner& owner, std::function<void()> handler) {
    _events.Subscribe(owner,
                      [name = std::move(name), handler = std::move(handler)](const std::string& raised) {
                          if (raised == name) {
                              handler();
                          }
                      });
}

// Works through the logging in Bind; the nodes returned are not needed.
void Animator::CheckNodes() {
    for (const auto& [name, state] : _states->byName) {
        for (const AnimatorState::Track& track : state.tracks) {
            TargetOf(track);
        }
    }
}

void Animator::OnFirstFrame() {
    // A state played before the first frame takes precedence over the initial one.
    if (_current.empty() && !_states->initial.empty()) {
        Play(_states->initial);
    }
}

Node& Animator::TargetOf(const AnimatorState::Track& track) {
    return track.node.empty() ? GetNode() : Bind(track.node);
}

}  // namespace glintfall
