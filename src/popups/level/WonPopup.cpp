/*
 * Runs the end of a won level as a sequence: Init fills the view, and once the popup is shown the
 * streak is counted and CountUp starts. CountUp wires the buttons only after the points and the
 * buckets are done, and then may open the rating popup on top. Sharing is a separate path, whose
 * three possible results are listened to through `_sharing`.
 */
#include "popups/level/WonPopup.h"

#include <fmt/core.h>

#include "chain/Chain.h"
#include "online/FBController.h"
#include "player/Milestones.h"
#include "player/Player.h"
#include "player/SoundController.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

void WonPopup::Init(const LevelWin& win, LevelChoices choices) {
    _win = win;
    _choices = std::move(choices);
    _levelNumberText.SetText(fmt::format("{} {}", Term("level"), win.levelNumber));
    _pointsObtainedLabel.SetNumber(0);
    _starsAnimation.Play();
    OnPopupShown.SubscribeOnce(*this, [this] {
        CountStreak();
        StartTask(CountUp());
    });
}

void WonPopup::OnBackKey() {
    PlayClick();
    Choose(_choices.onBackToMap);
}

void WonPopup::OnAdsResultReceived() {
    constexpr std::array PromptCounts = {2, 5, 10, 17, 30, 60, 100, 140, 180, 230, 260};
    Globals& globals = _services.player.GetGlobals();
    // The count goes up before it is looked up, so the offer comes at the 2nd, 5th and 10th call
    // and so on, and no more once the count is past 260.
    globals.SetWonAdsShowedCount(globals.WonAdsShowedCount() + 1);
    if (!Contains(PromptCounts, globals.WonAdsShowedCount())) {
        return;
    }
    GeneralQuestionPopup& question = _services.dialogs.question.Create(
        Term("disable_ad_hint"), Term("go_to_shop"), Term("no_thanks"), true);
    question.OnSubmitAction.Subscribe(*this,
                                      [this] { Navigation().ShowPopup(_services.coinsShop.Create(), true); });
    Navigation().ShowPopup(question, false);
}

void WonPopup::CountStreak() {
    // Below this level a win leaves the streak as it was.
    if (_services.player.CurrentLevel() >= Milestones::FirstStreakLevel) {
        Globals& globals = _services.player.GetGlobals();
        globals.SetLevelsWonInRow(globals.LevelsWonInRow() + 1);
    }
}

Task WonPopup::CountUp() {
    constexpr int PointsPerStep = 4200;
    constexpr float StepSeconds = 0.12f;
    // Started before the loop and awaited after it, so the buckets pop in while the points count
    // up.
    const TweenHandle buckets = PopInBuckets();
    TweenHandle punch;
    for (int shown = 0; shown < _win.points;) {
        // The last step is only what remains: 10000 points show as 4200, 8400 and 10000, in three
        // steps of 0.12 seconds. With 0 points the loop is skipped.
        shown += std::min(PointsPerStep, _win.points - shown);
        _pointsObtainedLabel.SetNumber(shown);
        punch.Complete();  // or the next would swing about a scale that is off
        punch = Play(Tween::PunchScale(_pointsObtainedLabel, 0.3f, StepSeconds, 5));
        Sound().PlaySound(AudioClipType::RemainingMoves);
        co_await Seconds(StepSeconds);
    }
    _pointsObtainedLabel.SetText(fmt::format("{} {}", _win.points, Term("points_reached")));
    co_await buckets.Ended();
    // The back key works during the count, so the popup may already be on its way out here. Then
    // it gets no live buttons and opens no rating popup.
    if (!IsLeaving()) {
        WireButtons();
        TryAskForRating();
    }
}

TweenHandle WonPopup::PopInBuckets() {
    Tween sequence;
    for (Node* bucket : _buckets | std::views::take(_win.buckets)) {
        // The scales drop to 0 at once, while this loop is still building the sequence. The tweens
        // run later, one bucket after another at 0.11 seconds each, so three buckets take about a
        // third of a second.
        bucket->SetScale(0);
        sequence.ThenCall([bucket] { bucket->SetActive(true); })
            .Then(Tween::Scale(*bucket, 1.3f, 0.05f))
            .Then(Tween::Scale(*bucket, 0.8f, 0.05f))
            .Then(Tween::Scale(*bucket, 1, 0.01f));
    }
    return Play(sequence);
}

void WonPopup::WireButtons() {
    OnClick(_shareFbButton, [this] { Share(); });
    OnClickChoose(_nextLevelButton, _choices.onGoOn);
    OnClickChoose(_restartButton, _choices.onRestart);
    OnClickChoose(_backToTheMapButton, _choices.onBackToMap);
}

void WonPopup::TryAskForRating() {
    constexpr std::array RateUsLevels = {40, 60, 80, 100, 120, 140, 180, 200};
    Globals& globals = _services.player.GetGlobals();
    // A listed level asks again when it is won again, until a rating has been submitted.
    if (!Contains(RateUsLevels, _win.levelNumber) || globals.RateUsSubmitted()) {
        return;
    }
    if (!_services.player.AdsDisabled()) {
        globals.SetGamesWonWithoutAds(globals.GamesWonWithoutAds() + 1);
    }
    Navigation().ShowPopup(_services.ratingPopup.Create(), true);
}

void WonPopup::Share() {
    FBController& fb = _services.fb;
    // All listeners are in place before the share starts, so an immediate result is not missed.
    // They share one scope, so the first result removes the other two, and the next share does not
    // get its results twice.
    fb.OnFBGameWonShared.Subscribe(_sharing, [this] {
        EndSharing();
        _shareFbButton.SetActive(_services.fb.IsShareGameWonAvailable());
    });
    fb.OnFBGameWonSharedCancel.Subscribe(_sharing, [this] { EndSharing(); });
    fb.OnFBGameWonSharedError.Subscribe(_sharing, [this] {
        EndSharing();
        _services.dialogs.ShowError();
    });
    _services.dialogs.ShowBusy();
    fb.GameWonFBShare();
}

void WonPopup::EndSharing() {
    _sharing.Cancel();
    _services.dialogs.HideBusy();
}

}  // namespace glintfall
