// The overlay with the wheel: one free spin a day, and further ones for coins.
#pragma once

#include "engine/Animator.h"
#include "popups/rewards/PrizeWheel.h"
#include "popups/rewards/Reward.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class CoinPurchase;

/// The bonus is drawn and granted as the spin begins, so it is stored together with the price or the used-up
/// day whatever happens next. The wheel only tells what it was.
class DailyBonusPopup final : public Popup {
public:
    static constexpr int SpinPrice = 70;

    struct Services {
        Player& player;
        Random& random;
        const CoinPurchase& coinPurchase;
    };

    DailyBonusPopup(Node& node, const Services& services);

private:
    void ShowAvailability(bool isReady);
    void ShowCountdown(const std::string& timeText);
    void BuySpin();
    void Spin();
    void GetBonus();
    void Leave(std::string_view animation);

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _collectButton = Bind<Button>("collectButton");
    Button& _thanksButton = Bind<Button>("thanksButton");
    Button& _spinAgainButton = Bind<Button>("spinAgainButton");
    Text& _message = Bind<Text>("message");
    Text& _timeToNextBonus = Bind<Text>("timeToNextBonus");
    Image& _rewardImage = Bind<Image>("rewardImage");
    PrizeWheel& _wheel = Bind("wheel").Attach<PrizeWheel>();
    Animator& _animator = Animator::Of(GetNode());

    Reward _bonus;
    bool _isBonusReady = false;
    /// Follows the day's availability until a spin begins.
    Scope _offer;
};

using DailyBonusPopupFactory = PopupFactory<DailyBonusPopup>;

}  // namespace glintfall
