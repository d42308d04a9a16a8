// The map's buttons that open the menus, and the popups that it opens by itself.
#include <fmt/core.h>

#include "app/map/MapScreen.h"
#include "engine/Scene.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "popups/profile/ProfilePopupConnected.h"
#include "popups/profile/SettingsPopup.h"
#include "popups/rewards/ChestPopup.h"
#include "popups/rewards/DailyBonusPopup.h"
#include "popups/shops/CoinsShopPopup.h"
#include "popups/shops/LivesOfferPopup.h"
#include "popups/shops/LivesShopPopup.h"
#include "popups/shops/SalePopup.h"
#include "ui/MenuNavigationController.h"
#include "versus/friends/FriendOnMapInfoPopup.h"
#include "versus/friends/LivesGesturePopup.h"
#include "versus/hub/MultiplayerPopup.h"

namespace glintfall {
namespace {

/// Lets the player see the map before something covers it unasked.
Task PauseBeforeStartPopup() {
    co_await Seconds(0.5);
    co_await NextFrame();
}

}  // namespace

// The buttons wired with OnMenuClick are held back while the return road plays. The two wired with
// plain OnClick at the end are not, so what they lead to must cope with that by itself.
void MapScreen::WireMenuButtons() {
    OnMenuClick(Bind<Button>("settingsButton"), &MapScreen::ShowSettingsPopup);
    OnMenuClick(Bind<Button>("coinsShopButton"), &MapScreen::ShowCoinsShopPopup);
    OnMenuClick(_saleButton, &MapScreen::ShowSalePopup);
    OnMenuClick(Bind<Button>("livesShopButton"), &MapScreen::ShowLivesShopPopup);
    OnMenuClick(Bind<Button>("profileButton"), &MapScreen::ShowProfilePopup);
    OnMenuClick(Bind<Button>("profileButtonConnected"), &MapScreen::ShowProfilePopup);
    OnMenuClick(Bind<Button>("dailyBonusButton"), &MapScreen::ShowDailyBonusPopup);
    OnMenuClick(Bind<Button>("multiplayerButton"), &MapScreen::ShowMultiplayerPopup);
    OnMenuClick(_chests.Buckets().button, &MapScreen::ShowBucketsChestPopUp);
    OnMenuClick(_chests.Level().button, &MapScreen::ShowLevelChestPopup);
    // Sending lives also works while the return road plays, as this handler does not ask
    // AllowLevelStart.
    OnClick(Bind<Button>("requestButton"), [this] { ShowRequestPopup(); });
    // ShowLevelRewardPopup tests the return road's flag itself, so a click during the flights
    // opens nothing.
    OnClick(Bind<Button>("streakButton"), [this] { _returnRoad.ShowLevelRewardPopup(); });
}

// The flag is read at the click and not at the wiring, so one subscription serves for as long as
// the return road locks and frees the map. The sound comes after the test, which keeps a held-back
// button silent.
void MapScreen::OnMenuClick(Button& button, void (MapScreen::*handler)()) {
    button.Clicked.Subscribe(*this, [this, handler] {
        if (_returnRoad.AllowLevelStart()) {
            PlayClick();
            (this->*handler)();
        }
    });
}

// The two chest popups do not come through here, because they put out just their own chest's
// sparkles.
void MapScreen::Open(Popup& popup) {
    Navigation().ShowPopup(popup, true);
    _chests.StopParticles();
}

// Callers hook this up before they open the popup, so that its closing cannot be missed. It fires
// once per call, so each opening has to ask for it again.
void MapScreen::RecheckBadgesAfter(IClosed& popup) {
    popup.Closed.SubscribeOnce(*this, [this](IClosed&) { _badges.Recheck(); });
}

Task MapScreen::ShowFirstStartPopup() {
    co_await PauseBeforeStartPopup();
    // The callback belongs to this map, so it does nothing if the map is gone by the time the
    // popup calls it.
    Open(_services.dialogs.firstStart.Create(Term("intro_text"), false,
                                             Callback<>(*this, [this] { LevelStart(1); })));
}

// ---- Shops and offers

void MapScreen::ShowCoinsShopPopup() {
    Open(_services.coinsShopPopupFactory.Create());
}

void MapScreen::ShowLivesShopPopup() {
    Open(_services.livesShopPopupFactory.Create());
}

void MapScreen::ShowSalePopup() {
    SalePopup& popup = _services.salePopupFactory.Create();
    // The product is the one that SaleShopCounter stored last, so the popup offers the sale that
    // the button's time was worked out from. It is set before the popup is shown.
    popup.SetProduct(_saleProduct);
    Open(popup);
}

Task MapScreen::ShowLivesOfferPopup() {
    co_await PauseBeforeStartPopup();
    Open(_services.livesOfferPopupFactory.Create());
}

void MapScreen::SaleShopCounter() {
    _saleProduct = _player.GetGameCurrentSaleProduct();
    _saleButton.SetActive(_saleProduct.saleProductIsAvailable);
    // The clock gives local time, so the end of the sale has to be local too. The text is a
    // snapshot: it moves on only when this method is called again.
    const TimeSpan left = _saleProduct.endTime - GetScene().GetClock().Now();
    _saleTimerText.SetText(fmt::format("{} {}  {} {}", left.TotalHours(), Term("hours_short"), left.Minutes(),
                                       Term("minutes_short")));
}

// ---- Chests, daily bonus, profile and settings

void MapScreen::ShowBucketsChestPopUp() {
    Navigation().ShowPopup(_services.bucketsChestPopupFactory.Create(*this), true);
    // Only the sparkles of the chest that was opened go out; the level chest keeps its own.
    _chests.Buckets().StopParticles();
}

void MapScreen::ShowLevelChestPopup() {
    Navigation().ShowPopup(_services.levelChestPopupFactory.Create(*this), true);
    _chests.Level().StopParticles();
}

void MapScreen::ShowDailyBonusPopup() {
    // Open would show this as a popup, but it is an overlay, so the sparkles have to be stopped
    // separately.
    Navigation().ShowOverlay(_services.dailyBonusPopupFactory.Create());
    _chests.StopParticles();
}

void MapScreen::ShowProfilePopup() {
    ProfilePopupConnected& popup = _services.profilePopupFactory.Create();
    RecheckBadgesAfter(popup);
    Open(popup);
}

void MapScreen::ShowSettingsPopup() {
    Open(_services.settingsPopupFactory.Create());
}

// ---- Versus games and friends

void MapScreen::ShowMultiplayerPopup() {
    // The popup receives the badges' state as it is at the click, and the recheck after closing
    // brings the map up to date.
    MultiplayerPopup& popup = _services.multiplayerPopupFactory.Create(_badges.Active());
    RecheckBadgesAfter(popup);
    Open(popup);
}

void MapScreen::ShowRequestPopup() {
    Navigation().ShowPopup(_services.giveLivesPopupFactory.Create(), true);
}

void MapScreen::ShowFriendInfoPopup(int friendId, const std::string& picture) {
    // The search goes by id through the list that the map holds, so a marker whose friend is not
    // in that list opens nothing. The flag is tested here because markers do not pass through
    // OnMenuClick, and the click sounds only if a popup follows.
    const auto found = std::ranges::find(_friends, friendId, &FriendData::id);
    if (_returnRoad.AllowLevelStart() && found != _friends.end()) {
        PlayClick();
        Navigation().ShowPopup(_services.friendOnMapInfoPopupFactory.Create(*found, picture), true);
    }
}

}  // namespace glintfall
