/*
 * Takes the player from the offer through the spin to the prize, with animation events driving the
 * later steps. Spin draws and grants the bonus and starts the wheel's animation, the GetBonus
 * event reveals the prize, and the HidePopup event takes the overlay away after Leave. Until a
 * spin begins, the subscriptions in _offer keep the buttons and the countdown in step with
 * DailyBonusController. _bonus links the phases: Spin writes it, GetBonus and the thanks button
 * read it.
 */
#include "popups/rewards/DailyBonusPopup.h"

#include "base/Text.h"
#include "player/DailyBonusController.h"
#include "player/Player.h"
#include "player/SoundController.h"
#include "popups/rewards/TreasureRewardView.h"
#include "popups/shops/CoinPurchase.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

DailyBonusPopup::DailyBonusPopup(Node& node, const Services& services)
    : Popup(node, {.slides = false}), _services(services) {
    OnClick(_closeButton, [this] { Leave("Hide"); });
    OnClick(_collectButton, [this] { Spin(); });
    OnClick(_spinAgainButton, [this] { BuySpin(); });
    // _bonus is read at the press, not here, because it is drawn only when a spin begins.
    OnClick(_thanksButton, [this] { Leave(_bonus.IsCoins() ? "DB_Collect_coins" : "DB_Collect_booster"); });
    _animator.OnEvent("GetBonus", *this, [this] { GetBonus(); });
    _animator.OnEvent("HidePopup", *this, [this] { Navigation().HideOverlay(); });
    _wheel.PegPassed.Subscribe(*this, [this] { Sound().PlaySound(AudioClipType::Click); });
    Bind<Text>("price").SetNumber(SpinPrice);

    DailyBonusController& dailyBonus = _services.player.GetDailyBonusController();
    // Tied to _offer rather than to the popup, so that Spin can end both subscriptions at once.
    dailyBonus.TimeToNextBonusChanged.Subscribe(_offer,
                                                std::bind_front(&DailyBonusPopup::ShowCountdown, this));
    dailyBonus.DailyBonusAvailableChanged.Subscribe(_offer,
                                                    [this](bool isReady) { ShowAvailability(isReady); });
    // The subscriptions report later changes, so the present state has to be shown once by hand.
    ShowAvailability(dailyBonus.IsDailyBonusAvailable());
}

void DailyBonusPopup::ShowAvailability(bool isReady) {
    // Set before ShowCountdown runs, which chooses its text by it.
    _isBonusReady = isReady;
    _collectButton.SetActive(isReady);
    _spinAgainButton.SetActive(!isReady);
    ShowCountdown(_services.player.GetDailyBonusController().GetTimeTextToNextBonus());
}

void DailyBonusPopup::ShowCountdown(const std::string& timeText) {
    _timeToNextBonus.SetText(_isBonusReady ? Term("daily_bonus_ready")
                                           : FormatText(Term("next_bonus"), timeText));
}

void DailyBonusPopup::BuySpin() {
    // Spin grants a prize without asking for a price, so here it may run only once Pay has
    // succeeded.
    if (_services.coinPurchase.Pay(SpinPrice, false)) {
        Spin();
    }
}

void DailyBonusPopup::Spin() {
    Player& player = _services.player;
    _bonus = DrawDailyBonus(_services.random, player.CurrentLevel());
    _bonus.GrantTo(player);
    player.GetDailyBonusController().SetBonusCollectedTime();

    // From here on, a change of availability must not switch the buttons or rewrite the countdown
    // under the running spin.
    _offer.Cancel();
    _timeToNextBonus.SetActive(false);
    _message.SetActive(true);
    // Both are blocked, whichever started the spin, since another press would draw and grant a
    // second bonus.
    _collectButton.SetInteractable(false);
    _spinAgainButton.SetInteractable(false);
    ShowReward(_rewardImage, _bonus.type);
    // The wheel aims by the name of the sprite in _rewardImage, so ShowReward has to come first.
    _wheel.AimAt(_rewardImage.SpriteName());
    _animator.Play("DailyBonus");
}

void DailyBonusPopup::GetBonus() {
    _animator.Play("Idle");
    Sound().PlaySound(AudioClipType::WonOverlay);
    _message.SetText(_bonus.IsCoins()
                         ? FormatText(Term("daily_bonus_coins"), _bonus.amount)
                         : FormatText(Term("daily_bonus_booster"), _bonus.amount, Term("boosters")));
    _rewardImage.SetActive(true);
    _collectButton.SetActive(false);
    _spinAgainButton.SetActive(false);
    _thanksButton.SetActive(true);
}

void DailyBonusPopup::Leave(std::string_view animation) {
    // No press is taken while the animation plays, so leaving cannot start twice.
    GetNode().SetInteractable(false);
    _animator.Play(animation);
}

}  // namespace glintfall
