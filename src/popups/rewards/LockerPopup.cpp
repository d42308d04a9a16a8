/*
 * Opens a locker either for buckets already collected or for coins. Init fills in the texts and
 * decides only once the popup is shown: with enough buckets a notice leads to Unlock, otherwise
 * the buttons offer to close or to pay. Both ways end in Unlock, which stores the result before it
 * plays the animation.
 */
#include "popups/rewards/LockerPopup.h"

#include "base/Text.h"
#include "engine/Animator.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "popups/shops/CoinPurchase.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

void LockerPopup::Init(int lockerIndex, int coinsToUnlock, int bucketsToUnlock) {
    _lockerIndex = lockerIndex;
    _bucketsText.SetText(fmt::format("{}/{}", _services.player.Buckets(), bucketsToUnlock));
    _price.SetNumber(coinsToUnlock);
    _info.SetText(FormatText(Term("unlock_info"), bucketsToUnlock));
    OnPopupShown.SubscribeOnce(*this, [this, coinsToUnlock, bucketsToUnlock] {
        // The buckets are counted again here, and reaching the number is enough: 20 of 20 unlocks,
        // 19 of 20 gets the offer.
        _services.player.Buckets() >= bucketsToUnlock ? AnnounceEarned() : Offer(coinsToUnlock);
    });
}

void LockerPopup::AnnounceEarned() {
    constexpr double NoticeDelay = 0.5;
    Delay(NoticeDelay, [this] {
        // The popup may have begun to leave during the half second, and the notice would then come
        // too late.
        if (!IsLeaving()) {
            _services.dialogs.ShowNotice("era_unlocked").OnSubmitAction.Subscribe(*this, [this] {
                Unlock();
            });
        }
    });
}

// The buttons are connected only on this path, so they do not compete with the notice of an earned
// unlock.
void LockerPopup::Offer(int coinsToUnlock) {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_keepCollectingButton, [this] { Close(); });
    OnClick(_unlockByCoinsButton, [this, coinsToUnlock] {
        if (_services.coinPurchase.Pay(coinsToUnlock)) {
            Unlock();
        }
    });
}

void LockerPopup::Unlock() {
    constexpr double UnlockSeconds = 2;

    // At once, so that the coins are not lost if the popup or the game is closed during the animation.
    _services.player.SetLocker(_lockerIndex, true);
    // Blocks the buttons during the animation, so that a second press cannot pay again.
    GetNode().SetInteractable(false);
    Animator::Of(GetNode()).Play("Unlock");
    Delay(UnlockSeconds, [this] {
        // Another popup may have become the current one within the two seconds, so this one closes
        // only if it still is.
        if (Navigation().GetCurrentPopup() == this) {
            Close();
        }
    });
}

}  // namespace glintfall
