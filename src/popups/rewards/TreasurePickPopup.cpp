/*
 * Runs the picks from press to label. Init reads the stored progress, and each press then draws,
 * grants and counts at once, while Reveal follows after a delay. The subclass supplies the odds
 * and the storage through its virtual methods. The last pick also closes the round, after which
 * further presses do nothing.
 */
#include "popups/rewards/TreasurePickPopup.h"

#include "base/Text.h"
#include "engine/Animator.h"
#include "player/SoundController.h"
#include "popups/rewards/TreasureRewardView.h"

namespace glintfall {

TreasurePickPopup::TreasurePickPopup(Node& node, Player& player) : Popup(node), _player(player) {
    OnClick(_closeButton, [this] { Close(); });
    for (Button* const treasure : _treasureButtons) {
        OnClick(*treasure, [this, treasure] { Pick(*treasure); });
    }
}

// Separate from the constructor because it calls virtual methods of the subclass, which cannot be
// reached while the base is being constructed.
void TreasurePickPopup::Init() {
    _allCollected = WasCollected();
    SetMessageText(Picked());
}

void TreasurePickPopup::Pick(Button& treasure) {
    constexpr double LidSeconds = 0.45;

    if (_allCollected) {
        return;
    }
    // Blocks a second pick of the same treasure, and marks it as opened for the loop that animates
    // the ones left behind.
    treasure.SetInteractable(false);
    Animator::Of(treasure).Play("TreasureOpen");

    // Has to come before SetPicked, as the odds depend on how many treasures were opened earlier.
    const Reward reward = DrawReward();
    reward.GrantTo(_player);
    // The reward is captured by value, since the local is gone when the lid has opened.
    Delay(LidSeconds, [this, &treasure, reward] { Reveal(treasure, reward); });

    const int picked = Picked() + 1;
    SetPicked(picked);
    SetMessageText(picked);
    if (picked >= TreasuresToCollect) {
        _allCollected = true;
        Collect();
        AllCollected.Raise();
        Animator::Of(GetNode()).Play("AllCollected");
        for (Button* const other : _treasureButtons) {
            if (other->IsInteractable()) {
                Animator::Of(*other).Play("LeftBehind");
            }
        }
    }
}

void TreasurePickPopup::Reveal(Node& treasure, Reward reward) {
    const std::string description = reward.IsCoins()
                                        ? fmt::format("{} {}", reward.amount, Term("coins_for_count"))
                                        : fmt::format("{}x {}", reward.amount, Term("boosters"));
    treasure.Instantiate(TreasureRewardView::Template)
        .Attach<TreasureRewardView>()
        .Init(reward.type, description);
    Sound().PlaySound(AudioClipType::BubblePop);
}

void TreasurePickPopup::SetMessageText(int picked) {
    const int left = TreasuresToCollect - picked;
    if (left > 1) {
        _message.SetText(FormatText(Term("choose_treasures"), left));
    } else {
        _message.SetTerm(left == 1 ? "choose_treasure" : "choose_treasure_done");
    }
}

}  // namespace glintfall
