/*
 * Runs the countdown as a task and reports true at its end, or false when the close button is
 * pressed first.
 */
#include "popups/sheets/AdSheet.h"

namespace glintfall {

AdSheet::AdSheet(Node& node) : ServiceSheet(node) {
    OnClick(_closeButton, [this] { Finish(false); });
}

void AdSheet::Init(int seconds, Callback<bool> answer) {
    SetAnswer(std::move(answer));
    StartTask(CountDown(seconds));
}

Task AdSheet::CountDown(int seconds) {
    // For 3 seconds it shows 3, 2, 1; for zero or less it finishes without waiting.
    for (int left = seconds; left > 0; --left) {
        _secondsText.SetNumber(left);
        co_await Seconds(1);
    }
    Finish(true);
}

}  // namespace glintfall
