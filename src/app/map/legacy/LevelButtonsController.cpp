/*
 * Builds a column of eras with their level buttons and lockers, and keeps it in step with the
 * player. Init creates the buttons era by era, draws them with Refresh, and then subscribes so
 * that a change of the player's progress, avatar or lockers draws them again. A level's place in
 * _levelButtons is its number less one, and lockers, friends and the player's picture are placed
 * by that rule. The friends arrive later, through a callback.
 */
#include "app/map/legacy/LevelButtonsController.h"

#include "app/map/MapScreen.h"
#include "engine/widgets/ScrollView.h"
#include "online/NetworkController.h"
#include "player/Eras.h"
#include "player/Player.h"
#include "popups/rewards/LockerPopup.h"
#include "ui/MenuNavigationController.h"
#include "ui/ScrollPositionController.h"
#include "versus/friends/FriendAvatarView.h"

namespace glintfall {

LevelButtonsController::LevelButtonsController(Node& node, const Services& services)
    : Popup(node), _services(services) {
    OnClick(Bind<Button>("closeButton"), [this] { Close(); });
}

void LevelButtonsController::Init(MapScreen& mapScreen, Callback<const std::string&> onError) {
    // The eras must come in playing order, since each continues the numbering where the one before
    // it stopped.
    for (Node* const era : BindAll("eras")) {
        BuildEra(*era, mapScreen);
    }
    Refresh();
    // Refresh must have pinned the avatar to its place before the view can snap to it.
    GetNode()
        .Attach<ScrollPositionController>(Bind<ScrollView>("scrollRect"))
        .SnapTo(_playerAvatar.GetNode());

    Player& player = _services.player;
    player.CurrentLevelChanged.Subscribe(*this, [this](int) { Refresh(); });
    player.LevelDataChanged.Subscribe(*this, [this](const LevelData&) { Refresh(); });
    player.AvatarChanged.Subscribe(*this, [this](int) { Refresh(); });
    player.LockersChanged.Subscribe(*this, [this](const Player::Lockers&) {
        _mapImages.OnLockersChanged();
        Refresh();
    });
    // The callback belongs to this popup, so a list that arrives after the popup is gone is
    // dropped. The map is held by reference and has to live as long.
    _services.networkController.GetFriendList(
        {*this, [this, &mapScreen](const auto& friends) { PlaceFriends(friends, mapScreen); }},
        std::move(onError));
}

void LevelButtonsController::BuildEra(Node& era, MapScreen& mapScreen) {
    const Json locker = era.Data().values["locker"];
    if (!locker.IsNull()) {
        // The locker goes in before the era's buttons, because it takes the current button count
        // as the index of the first level behind it. LockerBefore below also needs to find it.
        AddLocker(era.Bind<Button>("locker"), locker);
    }
    int level = static_cast<int>(_levelButtons.size()) + 1;
    // The picture starts grey only if the era's locker is still closed.
    _mapImages.Add(era.Bind<Image>("mapImage"), LockerBefore(level) != nullptr);

    Node& grid = era.Bind("levels");
    // The test follows the increment, so an era gets its first button even though that level may
    // itself be an era's start. The last era ends with LastLevel included.
    do {
        _levelButtons.push_back(
            &grid.Instantiate("Map/Legacy/LevelButtonView").Attach<LevelButtonView>(mapScreen, level));
        ++level;
    } while (!Eras::IsStart(level) && level <= LevelButtonView::LastLevel);
}

void LevelButtonsController::AddLocker(Button& button, const Json& settings) {
    const LockerButton locker = {.Locker = &button,
                                 .LockerIndex = settings["index"].AsInt(),
                                 .LockedLevelIndex = static_cast<int>(_levelButtons.size()),
                                 .CoinsToUnlock = settings["coins"].AsInt(),
                                 .BucketsToUnlock = settings["buckets"].AsInt()};
    _lockerButtons.push_back(locker);
    // The handler keeps its own copy of the locker, as the vector may move its elements when later
    // eras add theirs.
    OnClick(button, [this, locker] {
        Navigation().ShowPopup(_services.lockerPopupFactory.Create(locker.LockerIndex, locker.CoinsToUnlock,
                                                                   locker.BucketsToUnlock),
                               true);
    });
}

void LevelButtonsController::Refresh() {
    const Player& player = _services.player;
    const int current = player.CurrentLevel();
    // This points into _lockerButtons, which must not grow while the pointer is in use.
    const LockerButton* const inTheWay = LockerBefore(current);

    for (int index = 0; index < std::ssize(_levelButtons); ++index) {
        // With current level 5, levels 1 to 4 are done and open, level 5 is open unless a closed
        // locker stands before it, and the rest are shut.
        const bool done = index + 1 < current;
        // The player may have fewer records than there are buttons; a level without one shows no
        // buckets.
        const int buckets = index < std::ssize(player.LevelDatas()) ? player.LevelDatas()[index].buckets : 0;
        _levelButtons[index]->Show(done || (index + 1 == current && !inTheWay), done, buckets);
    }
    for (const LockerButton& locker : _lockerButtons) {
        locker.Locker->SetActive(!player.Locker(locker.LockerIndex));
        // Addresses are compared, so the loop has to go by reference. Closed lockers further on
        // stay visible but cannot be pressed.
        locker.Locker->SetInteractable(&locker == inTheWay);
    }
    _playerAvatar.Picture().Show(player.Avatar(), player.GetUserInfo().user.facebookId);
    // The player's picture waits at the locker until it is opened, and then Refresh moves it to
    // the level.
    _playerAvatar.PinTo(inTheWay ? *inTheWay->Locker : ButtonOf(current));
}

void LevelButtonsController::PlaceFriends(const std::vector<FriendData>& friends, MapScreen& mapScreen) {
    for (const FriendData& each : friends) {
        Node& marker = ButtonOf(each.currentLevel).Instantiate("Map/Legacy/FriendAvatar");
        marker.Attach<FriendAvatarView>(_services.pictures)
            .Init(each, {*this, [&mapScreen](int id, std::string_view picture) {
                             mapScreen.ShowFriendInfoPopup(id, std::string(picture));
                         }});
    }
}

const LevelButtonsController::LockerButton* LevelButtonsController::LockerBefore(int level) const {
    // The index counts from 0: with 20 buttons before it, a locker has LockedLevelIndex 20 and is
    // found for level 21.
    const auto found = std::ranges::find(_lockerButtons, level - 1, &LockerButton::LockedLevelIndex);
    return found == _lockerButtons.end() || _services.player.Locker(found->LockerIndex) ? nullptr : &*found;
}

Node& LevelButtonsController::ButtonOf(int level) const {
    // Levels outside the map land on its nearest end, so a friend at level 300 stands on the last
    // button. There must be at least one button, which Init sees to before the first Refresh as
    // long as there is an era.
    return _levelButtons[std::clamp(level, 1, static_cast<int>(_levelButtons.size())) - 1]->GetNode();
}

}  // namespace glintfall
