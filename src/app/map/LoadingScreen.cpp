/*
 * Shows one random tip, starts the level after four seconds and uncovers the map one second later.
 */
#include "app/map/LoadingScreen.h"

#include "base/Random.h"
#include "engine/Animator.h"

namespace glintfall {

void LoadingScreen::Show(std::function<void()> startLevel) {
    // Drops an earlier pending start, so two calls cannot start two levels.
    Hide();
    Node& tip = *_random.Pick(_loadingInfos);
    for (Node* const info : _loadingInfos) {
        info->SetActive(info == &tip);
    }
    GetNode().SetActive(true);
    Animator::Of(GetNode()).Play("Load");
    Animator::Of(tip).Play("Explain");
    StartTask(_pendingStart, StartLevelAfterLoadinScreen(std::move(startLevel)));
}

void LoadingScreen::Hide() {
    _pendingStart.Cancel();
    GetNode().SetActive(false);
}

// Takes the function by value, because the coroutine outlives Show's argument.
Task LoadingScreen::StartLevelAfterLoadinScreen(std::function<void()> startLevel) {
    constexpr double TipSeconds = 4;
    constexpr double CoverSeconds = 1;

    co_await Seconds(TipSeconds);
    startLevel();
    co_await Seconds(CoverSeconds);
    GetNode().SetActive(false);
}

}  // namespace glintfall
