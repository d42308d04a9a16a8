// The lock before an era, which opens for enough buckets or for coins.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class CoinPurchase;
class Dialogs;
class Player;

// Its services are held by reference and have to outlive the popup. Construction only binds the
// widgets; the locker's index and both costs arrive through Init, so it has to run before the
// popup is of use.
class LockerPopup final : public Popup {
public:
    struct Services {
        Player& player;
        const CoinPurchase& coinPurchase;
        const Dialogs& dialogs;
    };

    LockerPopup(Node& node, const Services& services) : Popup(node), _services(services) {}

    void Init(int lockerIndex, int coinsToUnlock, int bucketsToUnlock);

private:
    void AnnounceEarned();
    void Offer(int coinsToUnlock);
    void Unlock();

    // Copying this struct copies references alone, so the popup works on the caller's own player.
    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _keepCollectingButton = Bind<Button>("keepCollectingButton");
    Button& _unlockByCoinsButton = Bind<Button>("unlockByCoinsButton");
    Text& _bucketsText = Bind<Text>("bucketsText");
    Text& _price = Bind<Text>("price");
    Text& _info = Bind<Text>("info");
    // Holds 0 until a locker is set.
    int _lockerIndex = 0;
};

using LockerPopupFactory = PopupFactory<LockerPopup>;

}  // namespace glintfall
