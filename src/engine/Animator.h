// Plays the named animation states that a template gives a node, and tells of the events in them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Behaviour.h"

namespace glintfall {

struct AnimatorState {
    struct Key {
        float time = 0;
        /// How the value arrives here from the key before.
        Ease ease = Ease::InOutSine;
        /// Sets the value that lies that far (0 to 1) from the key before to this one.
        std::function<void(Node&, float)> apply;
    };
    struct Track {
        /// A node at or below the animator's; empty for that one itself.
        std::string node;
        std::vector<Key> keys;
    };

    std::vector<Track> tracks;
    std::vector<std::pair<float, std::string>> events;
    /// When it is longer than the last key and event.
    float duration = 0;
    bool loop = false;
    /// The state that follows, if any.
    std::string next;
};

class Animator : public Behaviour {
public:
    struct States {
        std::map<std::string, AnimatorState, std::less<>> byName;
        std::string initial;
    };

    Animator(Node& node, std::shared_ptr<const States> states);

    /// The node's animator. If its template gives it none, it gets one that logs each state asked of it.
    static Animator& Of(Node& node);

    /// Starts the state from its beginning, in place of the one playing. Its first keys apply at once.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return _current; }
    void OnEvent(std::string name, const Owner& owner, std::function<void()> handler);

    /// Logs each track whose node is missing.
    void CheckNodes();

protected:
    void OnFirstFrame() override;

private:
    Node& TargetOf(const AnimatorState::Track& track);

    std::shared_ptr<const States> _states;
    std::string _current;
    Scope _playing;
    Event<const std::string&> _events;
};

}  // namespace glintfall
