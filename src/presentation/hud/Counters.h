// The two running numbers of a level. Both blink while the bonus of a win is counted.
#pragma once

#include "ecs/Contexts.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"

namespace glintfall {

class CounterView : public Behaviour {
protected:
    /// A blink goes to the first scale, and then to the second.
    CounterView(Node& node, std::string_view textName, float blinkScale, float restScale);

    void Show(int value);

    Text& _text;
    const GameStateContext* _state = nullptr;

private:
    void PlayBlinkingAnimation();

    const float _blinkScale;
    const float _restScale;
    TweenHandle _blink;
};

/// Counts down to the limit; in a versus game, where less is better, up.
class MovesOrSecondsCounterView final : public CounterView, public MovesListener, public SecondsListener {
public:
    explicit MovesOrSecondsCounterView(Node& node)
        : CounterView(node, "movesOrSecondsValueText", 0.8f, 1.1f) {}

    void Init(Contexts& contexts);
    void Refresh();

private:
    void OnMovesUpdated(int moves) override;
    void OnSecondsUpdated(float seconds) override;
};

class ScoreView final : public CounterView, public ScoreListener {
public:
    explicit ScoreView(Node& node) : CounterView(node, "scoreText", 1.3f, 1) {}

    void Init(Contexts& contexts);

private:
    void OnScoreUpdated(int score) override { Show(score); }
};

}  // namespace glintfall
