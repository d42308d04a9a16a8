/*
 * Flies the won buckets and the level gain to their chests, then announces what the level has
 * brought. Start launches the flights and, if a level was played, locks the map through
 * _allowLevelStart and leaves the rest to Announce. That task waits until the flights have landed,
 * frees the map, and shows either a new booster or the streak and era news. The flag is shared
 * with the map's buttons, so each path through Start must end with it true.
 */
#include "app/map/ReturnRoad.h"

#include "app/map/MapChests.h"
#include "player/Eras.h"
#include "player/Milestones.h"
#include "player/Player.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {
namespace {

constexpr float FirstFlightDelay = 0.1f;
constexpr float FlightSpacing = 0.2f;

}  // namespace

void ReturnRoad::Start(int newBuckets, bool levelAdvanced, int playedLevel) {
    const float delay = FlyGains(newBuckets, levelAdvanced);
    _allowLevelStart = playedLevel < 1;
    if (!_allowLevelStart) {
        StartTask(Announce(playedLevel, delay));
    }
}

void ReturnRoad::CheckLevelStartReward(bool showPopup) {
    const Player& player = _services.player;
    // Below the first streak level the stored count is ignored and taken as 0, which hides the
    // button and the stars.
    const int streak =
        player.CurrentLevel() < Milestones::FirstStreakLevel ? 0 : player.GetGlobals().LevelsWonInRow();
    // A negative count leaves the button and the stars as they were.
    if (streak < 0) {
        return;
    }
    _streakButton.SetActive(streak > 0);
    for (int index = 0; index < std::ssize(_stars); ++index) {
        // The array is in earning order, so a streak of 2 lights star3 and star2 and leaves star1
        // dark.
        _stars[index]->SetActive(index < streak);
    }
    // With three stars, a streak of 1 to 3 has just lit one; from 4 on there is no new star to
    // announce.
    const bool earnedAStar = streak > 0 && streak <= std::ssize(_stars);
    // At the start of an era the reward gives way to the era scroll that Announce may show next.
    if (showPopup && earnedAStar && !Eras::IsStart(player.CurrentLevel())) {
        ShowLevelRewardPopup();
    }
}

void ReturnRoad::ShowLevelRewardPopup() {
    if (_allowLevelStart) {
        _services.navigation.ShowPopup(_services.levelRewardPopupFactory.Create(), true);
    }
}

float ReturnRoad::FlyGains(int newBuckets, bool levelAdvanced) {
    float delay = FirstFlightDelay;
    // A negative count is raised to 0, as take must not get one, and more than three buckets still
    // fly as three.
    for (Node* const bucket : _bucketsWon | std::views::take(std::max(newBuckets, 0))) {
        Fly(*bucket, _chests.Buckets().button, delay);
        delay += FlightSpacing;
    }
    if (levelAdvanced) {
        Fly(_levelPlus1, _chests.Level().button, delay);
        delay += FlightSpacing;
    }
    // With two buckets and a level, flights leave at 0.1, 0.3 and 0.5, and 0.7 is returned.
    return delay;
}

void ReturnRoad::Fly(Node& flyer, const Node& destination, float delay) {
    constexpr float PopAt = 0.1f;
    constexpr float LeaveAt = 0.4f;
    constexpr float FlightSeconds = 0.8f;

    if (flyer.IsActive()) {
        return;  // still on its way, and it would forget where it belongs
    }
    flyer.SetActive(true);
    Play(Tween()
             .At(PopAt, Tween::Scale(flyer, 5.5f, 0.3f).Then(Tween::Scale(flyer, 5.2f, 0.2f)))
             .At(LeaveAt, Tween::Move(flyer, destination.WorldPosition(), FlightSeconds))
             .At(LeaveAt, Tween::Scale(flyer, 0.5f, FlightSeconds))
             .Delayed(delay)
             .OnComplete([&flyer, home = flyer.AnchoredPosition()] {
                 // The home position was captured when the tween was built, before the move began,
                 // so the flyer can start from there next time.
                 flyer.SetAnchoredPosition(home);
                 // Being inactive is what lets Fly use this node again.
                 flyer.SetActive(false);
                 // The next Fly activates the node at once but scales it only after its delay, so
                 // it must wait at scale 0.
                 flyer.SetScale(0);
             }));
}

Task ReturnRoad::Announce(int playedLevel, float flightsDelay) {
    constexpr float LandingSeconds = 1;
    // A flight ends 0.4 + 0.8 = 1.2 seconds after it leaves, and the last one leaves 0.2 before
    // the returned delay, so one more second covers it. Two buckets return 0.5: the second leaves
    // at 0.3 and lands at 1.5. Without gains the delay is unchanged, and no landing is waited for.
    co_await Seconds(flightsDelay > FirstFlightDelay ? flightsDelay + LandingSeconds : flightsDelay);
    // This has to come before CheckLevelStartReward, whose popup opens only while the flag is
    // true.
    _allowLevelStart = true;

    if (NewBoosterPopup::IsUnlockLevel(playedLevel + 1)) {
        _services.navigation.ShowPopup(_services.newBoosterPopupFactory.Create(), true);
        // A new booster is announced alone: the streak and the era are not looked at on this
        // return.
        co_return;
    }
    if (_services.player.CurrentLevel() == Milestones::FirstStreakLevel) {
        // The streak starts at 1 on this level, and is stored before the check below reads it.
        _services.player.GetGlobals().SetLevelsWonInRow(1);
    }
    CheckLevelStartReward(true);
    ShowNewEpisodeScreen(playedLevel + 1);
}

void ReturnRoad::ShowNewEpisodeScreen(int level) {
    if (Eras::IsStart(level)) {
        _services.navigation.ShowPopup(_services.eraScrollPopupFactory.Create(level), true);
        _chests.StopParticles();
    }
}

}  // namespace glintfall
