/*
 * Creates one button per entry of the unlock table, passes taps on as BoosterClicked and keeps the
 * counts in step with the player's stock.
 */
#include "presentation/hud/BoostersView.h"

#include "base/Enum.h"
#include "player/Milestones.h"
#include "player/Player.h"

namespace glintfall {

void BoostersView::Init(bool levelAllowsBoosters, Player& player) {
    _levelAllowsBoosters = levelAllowsBoosters;
    for (const auto [type, afterLevel] : Milestones::BoosterUnlocks) {
        auto& booster = Bind(NameOf(type)).Attach<BoosterButton>();
        _boosters[type] = &booster;
        booster.SetCount(player.BoosterCount(type));
        if (levelAllowsBoosters) {
            // A booster listed with level 5 is shown from level 6 on. Where boosters are not
            // allowed, this check is skipped and locked ones are not hidden.
            booster.GetNode().SetActive(player.CurrentLevel() > afterLevel);
            booster.Clicked().Subscribe(*this, [this, type] { BoosterClicked.Raise(type); });
        }
    }
    enableAll();
    player.BoostersChanged.Subscribe(
        *this, [this](BoosterType type, int count) { _boosters.at(type)->SetCount(count); });
}

void BoostersView::disableOthers(BoosterType type) {
    for (const auto [each, booster] : _boosters) {
        booster->SetEnableStatus(each == type);
    }
}

void BoostersView::enableAll() {
    for (BoosterButton* booster : _boosters | std::views::values) {
        booster->SetEnableStatus(_levelAllowsBoosters);
    }
}

}  // namespace glintfall
