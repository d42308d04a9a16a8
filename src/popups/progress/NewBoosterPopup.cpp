#include "popups/progress/NewBoosterPopup.h"

#include "player/Player.h"

namespace glintfall {
namespace {

struct Unlock {
    int level;
    std::string_view infoTerm;
    std::string_view picture;
};

constexpr Unlock Unlocks[] = {
    {11, "booster_ingame_hammer_detail", "Hammer"},
    {14, "booster_ingame_shark_detail", "Shark"},
    {18, "booster_ingame_snake_detail", "Snake"},
    {20, "booster_ingame_shuffle_detail", "Shuffle"},
};

const Unlock* UnlockAt(int level) {
    const Unlock* const found = std::ranges::find(Unlocks, level, &Unlock::level);
    return found == std::end(Unlocks) ? nullptr : found;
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
    if (const Unlock* const unlock = UnlockAt(services.player.CurrentLevel())) {
        _newBoosterInfo.SetTerm(unlock->infoTerm);
        _newBoosterImage.SetSprite(_newBoosterImage.SpriteFor(unlock->picture));
    }
}

bool NewBoosterPopup::IsUnlockLevel(int level) {
    return UnlockAt(level) != nullptr;
}

}  // namespace glintfall
