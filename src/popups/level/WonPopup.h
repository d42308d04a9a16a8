// Ends a won level: counts up the points, pops in the buckets, counts the streak and at times asks for a
// rating.
#pragma once

#include "popups/level/LevelChoicePopup.h"
#include "popups/level/RatingPopup.h"
#include "popups/shops/CoinsShopPopup.h"
#include "ui/StarsAnimation.h"

namespace glintfall {

class WonPopup final : public LevelChoicePopup {
public:
    struct Services {
        Player& player;
        FBController& fb;
        const Dialogs& dialogs;
        const RatingPopupFactory& ratingPopup;
        const CoinsShopPopupFactory& coinsShop;
    };

    WonPopup(Node& node, const Services& services) : LevelChoicePopup(node), _services(services) {}

    void Init(const LevelWin& win, LevelChoices choices);
    /// Also during the count-up, when the buttons are still dead.
    void OnBackKey() override;

    /// After an interstitial, now and then offers to turn the ads off. None is shown at present.
    void OnAdsResultReceived();

private:
    void CountStreak();
    Task CountUp();
    TweenHandle PopInBuckets();
    void WireButtons();
    void TryAskForRating();
    void Share();
    void EndSharing();

    const Services _services;
    LevelWin _win;
    /// Its template hides it.
    Button& _shareFbButton = Bind<Button>("shareFbButton");
    Button& _nextLevelButton = Bind<Button>("nextLevelButton");
    Button& _restartButton = Bind<Button>("restartButton");
    Button& _backToTheMapButton = Bind<Button>("backToTheMapButton");
    Text& _levelNumberText = Bind<Text>("levelNumberText");
    Text& _pointsObtainedLabel = Bind<Text>("pointsObtainedLabel");
    std::vector<Node*> _buckets = BindAll("buckets");
    StarsAnimation& _starsAnimation = Bind("starsAnimation").Attach<StarsAnimation>();
    Scope _sharing;
};

using WonPopupFactory = PopupFactory<WonPopup>;

}  // namespace glintfall
