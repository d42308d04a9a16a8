/*
 * Shows the logo, loads and leads on to the map. Appear moves the logo and the painter, then
 * brings in the loading label; its end calls Load, whose network check leads to OfferStart, which
 * swaps the label for the start button. From there OnStartClicked, or the Facebook button, opens
 * the map.
 */
#include "app/InitialScreen.h"

#include "app/map/MapScreen.h"
#include "online/FBController.h"
#include "online/NetworkController.h"
#include "popups/profile/ChooseAvatarPopup.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

InitialScreen::InitialScreen(Node& node, const Services& services)
    : Popup(node, {.isMenuScreen = true, .slides = false}), _services(services) {}

void InitialScreen::OnFacebookConnectClicked() {
    PlayClick();
    // Does not wait for the button to be gone, unlike OnStartClicked.
    _startButton.Hide();
    OpenMap(true);
}

Task InitialScreen::ShowChooseAvatarPopup() {
    constexpr double DelaySeconds = 0.3;
    co_await Seconds(DelaySeconds);
    WireStartButton();
    Navigation().ShowPopup(_services.chooseAvatarPopupFactory.Create(), true);
}

Task InitialScreen::Appear() {
    constexpr float LogoY = 408;
    constexpr float LogoSeconds = 1;
    constexpr float PainterDelay = 0.8f;

    co_await EndOfFrame();
    Play(Tween::LocalMoveY(_logo, LogoY, LogoSeconds).Eased(Ease::InOutCubic));
    // The wait of 0.8 s and the two tweens end at 1.1 s, just after the logo has landed at 1 s;
    // only then does the label appear.
    Play(Tween::Scale(_painter, 1.2f, 0.2f)
             .Then(Tween::Scale(_painter, 1, 0.1f))
             .Delayed(PainterDelay)
             .OnComplete([this] { _loadingLabel.Appear({*this, [this] { Load(); }}); }));
}

void InitialScreen::Load() {
    _services.fbController.Init();
    // The game can be played offline, so the answer itself does not matter.
    _services.networkController.CheckForInternetConnection(
        {*this, [this](bool) { StartTask(OfferStart()); }});
}

Task InitialScreen::OfferStart() {
    co_await EndOfFrame();
    _startButton.GetNode().SetActive(true);
    const Callback<> wire = {*this, [this] { WireStartButton(); }};
    _loadingLabel.Disappear({*this, [this, wire] { _startButton.Appear(wire); }});
}

void InitialScreen::WireStartButton() {
    // OfferStart and ShowChooseAvatarPopup can both wire the button; the test keeps one tap from
    // being handled twice.
    if (Button& button = _startButton.GetButton(); !button.HasHandler()) {
        OnClick(button, [this] { OnStartClicked(); });
    }
}

void InitialScreen::OnStartClicked() {
    _startButton.Hide({*this, [this] { OpenMap(false); }});
}

void InitialScreen::OpenMap(bool connectToFB) {
    Close();
    Navigation().PushMenuScreen(_services.mapScreenFactory.Create(connectToFB));
}

}  // namespace glintfall
