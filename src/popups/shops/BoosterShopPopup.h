// Sells one kind of booster for coins, in packs of one, three and five.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class CoinPurchase;
class Player;

class BoosterShopPopup final : public Popup {
public:
    struct Services {
        Player& player;
        const CoinPurchase& coinPurchase;
    };
    /// What is shown and charged for one kind of booster.
    struct Listing;

    BoosterShopPopup(Node& node, const Services& services);

    void Init(BoosterType type);
    void Init(LevelStartBoosterType type);

    /// When the popup is destroyed, whether or not anything was bought.
    Event<> Closed;

private:
    void OnDisposed() override { Closed.Raise(); }

    void Show(const Listing& listing);
    void Offer(int count, int price, Button& button, Text& priceText);

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _smallPackButton = Bind<Button>("smallPackButton");
    Button& _mediumPackButton = Bind<Button>("mediumPackButton");
    Button& _largePackButton = Bind<Button>("largePackButton");
    Text& _smallPackText = Bind<Text>("smallPackText");
    Text& _mediumPackText = Bind<Text>("mediumPackText");
    Text& _largePackText = Bind<Text>("largePackText");
    Text& _headerText = Bind<Text>("headerText");
    Text& _description = Bind<Text>("description");
    std::vector<Image*> _boosterImages = BindAll<Image>("boosterImages");
    std::function<void(int count)> _grant;
};

using BoosterShopPopupFactory = PopupFactory<BoosterShopPopup>;

/// The same shop on a template of its own, created with a `LevelStartBoosterType`.
using LevelStartBoosterShopPopup = BoosterShopPopup;
using LevelStartBoosterShopPopupFactory = PopupFactory<LevelStartBoosterShopPopup>;

}  // namespace glintfall
