/*
 * Shows the button's state by switching and dimming its nodes; the selection is kept nowhere else,
 * as IsSelected reads it back from the mark's node.
 */
#include "presentation/hud/BoosterButton.h"

namespace glintfall {

void BoosterButton::SetCount(int count) {
    _badgeCount.SetNumber(count);
    _badgeImage.SetActive(count != 0);
    _shopImage.SetActive(count == 0);
}

void BoosterButton::SetEnableStatus(bool enable) {
    constexpr float DimmedAlpha = 0.4f;
    _image.SetAlpha(enable ? 1 : DimmedAlpha);
    _stock.SetAlpha(enable ? 1 : DimmedAlpha);
}

void BoosterButton::SetSelected(bool selected) {
    _selectedImage.SetActive(selected);
    _stock.SetActive(!selected);
}

}  // namespace glintfall
