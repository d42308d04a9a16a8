/*
 * Fills one goal row with its picture, its texts and its progress.
 */
#include "popups/rewards/ChallengeItemView.h"

#include <fmt/core.h>

namespace glintfall {

void ChallengeItemView::Init(std::string_view itemSprite, std::string_view description, int currentAmount,
                             int neededAmount, std::string_view itemSpriteText) {
    _mainImage.SetSprite(itemSprite);
    _description.SetText(description);
    _levelNumberText.SetText(itemSpriteText);

    // Progress beyond the goal is capped: 12 of 10 reads 10/10 and fills the bar to 1.
    const int reached = std::min(currentAmount, neededAmount);
    _progressText.SetText(fmt::format("{}/{}", reached, neededAmount));
    // A goal of zero counts as full, which also avoids a division by zero.
    _progressBar.SetFillAmount(
        neededAmount > 0 ? static_cast<float>(reached) / static_cast<float>(neededAmount) : 1);
}

}  // namespace glintfall
