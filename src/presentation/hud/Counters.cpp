/*
 * Writes the moves, seconds and score of a level into text widgets. Listener calls bring new
 * values, each counter decides which number to show, and the shared Show writes it and blinks once
 * the level is won. Init must come first, because Show reads the game state through a pointer that
 * is null until then.
 */
#include "presentation/hud/Counters.h"

#include <cmath>

namespace glintfall {

CounterView::CounterView(Node& node, std::string_view textName, float blinkScale, float restScale)
    : Behaviour(node), _text(Bind<Text>(textName)), _blinkScale(blinkScale), _restScale(restScale) {}

void CounterView::Show(int value) {
    _text.SetNumber(value);
    if (_state->hasLevelResult() && _state->levelResult().value == LevelResult::Won) {
        PlayBlinkingAnimation();
    }
}

void CounterView::PlayBlinkingAnimation() {
    constexpr float HalfBlink = 0.08f;
    // Finishing the running blink first keeps two tweens from working on the same scale when
    // values arrive faster than a blink lasts.
    _blink.Complete();
    _blink =
        Play(Tween::Scale(_text, _blinkScale, HalfBlink).Then(Tween::Scale(_text, _restScale, HalfBlink)));
}

void MovesOrSecondsCounterView::Init(Contexts& contexts) {
    _state = &contexts.gameState;
    Bind("movesText").SetActive(_state->hasMaxMoves());
    Bind("secondsText").SetActive(_state->hasMaxSeconds());
    // Listeners report later changes, so the present values are shown by hand.
    Refresh();
    contexts.listeners.CreateEntity().AddMovesListener(this);
    contexts.listeners.CreateEntity().AddSecondsListener(this);
}

void MovesOrSecondsCounterView::Refresh() {
    OnMovesUpdated(_state->moves().value);
    OnSecondsUpdated(_state->seconds().value);
}

void MovesOrSecondsCounterView::OnMovesUpdated(int moves) {
    if (!_state->hasMaxMoves()) {
        return;
    }
    const int limit = _state->maxMoves().value;
    if (limit == MaxMovesComponent::Unlimited) {
        _text.SetText("--");
    } else {
        // With a limit of 20 and 5 moves made this shows 15, or 5 in a multiplayer game.
        Show(_state->isMultiplayer() ? moves : limit - moves);
    }
}

void MovesOrSecondsCounterView::OnSecondsUpdated(float seconds) {
    if (!_state->hasMaxSeconds()) {
        return;
    }
    // The clock runs on past the limit while the last move plays out.
    const float left = std::max(0.f, static_cast<float>(_state->maxSeconds().value) - seconds);
    // Rounding up keeps 1 on show while 0.8 seconds are left; 0 appears only at the limit.
    Show(static_cast<int>(std::ceil(_state->isMultiplayer() ? seconds : left)));
}

void ScoreView::Init(Contexts& contexts) {
    _state = &contexts.gameState;
    contexts.listeners.CreateEntity().AddScoreListener(this);
}

}  // namespace glintfall
