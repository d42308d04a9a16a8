// The first screen: the logo and the painter come in, the network is probed, and a button leads to the map.
#pragma once

#include "app/InitialScreenButton.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class ChooseAvatarPopup;
class FBController;
class MapScreen;
class NetworkController;

class InitialScreen final : public Popup {
public:
    struct Services {
        const PopupFactory<MapScreen>& mapScreenFactory;
        const PopupFactory<ChooseAvatarPopup>& chooseAvatarPopupFactory;
        FBController& fbController;
        NetworkController& networkController;
    };

    InitialScreen(Node& node, const Services& services);

    void Init() { StartTask(Appear()); }

    /// Goes to the map at once, which then connects the social account. The template has no button for it.
    void OnFacebookConnectClicked();
    /// Lets the player choose an avatar before starting. Nothing leads here either.
    Task ShowChooseAvatarPopup();

private:
    Task Appear();
    void Load();
    Task OfferStart();
    void WireStartButton();
    void OnStartClicked();
    void OpenMap(bool connectToFB);

    const Services _services;
    InitialScreenButton& _startButton = Bind("startButton").Attach<InitialScreenButton>();
    InitialScreenButton& _loadingLabel = Bind("loadingLabel").Attach<InitialScreenButton>();
    Node& _logo = Bind("logo");
    Node& _painter = Bind("painter");
};

using InitialScreenFactory = PopupFactory<InitialScreen>;

}  // namespace glintfall
