/*
 * Fills the list with one scroll for each challenge that has an era, and answers clicks on them.
 * The rows are built once, on the first frame, from the player's progress at that moment.
 */
#include "popups/rewards/ScrollsPopup.h"

#include <fmt/core.h>

#include "player/InternalConfigs.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "popups/rewards/EraScrollView.h"

namespace glintfall {

ScrollsPopup::ScrollsPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    OnClick(_closeButton, [this] { Close(); });
}

void ScrollsPopup::OnFirstFrame() {
    const auto& challenges = _services.player.Challenges();
    const auto& eras = _services.eras.EraScrollConfigs;
    // Stops at the shorter list, so a challenge without an era, or the reverse, gets no row.
    for (int index = 0; index < std::min(std::ssize(challenges), std::ssize(eras)); ++index) {
        const auto& era = eras[index];
        const bool found = challenges[index].done == 1;

        Node& row = _content.Instantiate(EraScrollView::Template);
        row.SetName(fmt::format("row[{}]", index));
        EraScrollView& scroll = row.Attach<EraScrollView>();
        // An unfinished challenge passes NotFound in place of its index. The click hands that
        // value back, so the handler needs no second look at the player's progress.
        scroll.Init(found ? era.EraImageSpriteUnlocked : era.EraImageSpriteLocked, era.EraName,
                    found ? index : EraScrollView::NotFound);
        scroll.OnScrollClicked.Subscribe(*this, [this](int clicked) { OnScrollClicked(clicked); });
    }
}

void ScrollsPopup::OnScrollClicked(int challengeIndex) {
    PlayClick();
    if (challengeIndex == EraScrollView::NotFound) {
        _services.dialogs.ShowNotice("pergament_not_found");
    }
}

}  // namespace glintfall
