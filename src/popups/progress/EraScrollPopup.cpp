/*
 * Turns a level into the era whose name, story and picture the popup shows.
 */
#include "popups/progress/EraScrollPopup.h"

#include "player/Eras.h"
#include "player/InternalConfigs.h"

namespace glintfall {

EraScrollPopup::EraScrollPopup(Node& node, const Services& services)
    : Popup(node), _eraConfigs(services.eraConfigs) {
    OnClick(_closeButton, [this] { Close(); });
}

void EraScrollPopup::Init(int level) {
    const auto& scrolls = _eraConfigs.EraScrollConfigs;
    // Without scrolls there is no front() to fall back on, so the template's own content stays.
    if (scrolls.empty()) {
        return;
    }
    const int index = Eras::ScrollIndexOf(level);
    // With 5 scrolls, index 5 is already past the end and shows scroll 0.
    const EraConfigs::EraScrollConfig& era = index < std::ssize(scrolls) ? scrolls[index] : scrolls.front();
    _title.SetText(era.EraName);
    _message.SetText(era.EraDescription);
    _eraImage.SetSprite(era.EraImageSpriteUnlocked);
}

}  // namespace glintfall
