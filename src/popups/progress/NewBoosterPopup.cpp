#include "popups/progress/NewBoosterPopup.h"

#include "base/Enum.h"
#include "player/Milestones.h"
#include "player/Player.h"

namespace glintfall {
namespace {

/// In the order of the enumeration.
constexpr std::string_view InfoTerms[] = {
    "booster_ingame_hammer_detail",
    "booster_ingame_shark_detail",
    "booster_ingame_snake_detail",
    "booster_ingame_shuffle_detail",
};

/// The booster that reaching this level unlocks, or null.
const Milestones::BoosterUnlock* UnlockAt(int level) {
    const auto* const found =
        std::ranges::find(Milestones::BoosterUnlocks, level - 1, &Milestones::BoosterUnlock::afterLevel);
    return found == std::end(Milestones::BoosterUnlocks) ? nullptr : found;
}

}  // namespace

NewBoosterPopup::NewBoosterPopup(Node& node, const Services& services) : Popup(node) {
    for (Button* const button : {&_closeButton, &_collectButton}) {
        OnClick(*button, [this] {
            Close();
            Closed.Raise(*this);
        });
    }
    // After a replay there is none, and the template speaks of boosters in general.
    if (const Milestones::BoosterUnlock* const unlock = UnlockAt(services.player.CurrentLevel())) {
        _newBoosterInfo.SetTerm(InfoTerms[static_cast<size_t>(unlock->type)]);
        _newBoosterImage.SetSprite(_newBoosterImage.SpriteFor(NameOf(unlock->type)));
    }
}

bool NewBoosterPopup::IsUnlockLevel(int level) {
    return UnlockAt(level) != nullptr;
}

}  // namespace glintfall
