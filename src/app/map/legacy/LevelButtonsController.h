// An older form of the map, which nothing opens: a button for each level, lockers between the eras, and the
// pictures of the player and the player's friends on their levels.
#pragma once

#include "app/map/legacy/LevelButtonView.h"
#include "app/map/legacy/MapAvatarView.h"
#include "app/map/legacy/MapImagesController.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

struct FriendData;
class LockerPopup;
class NetworkController;
class Player;

class LevelButtonsController final : public Popup {
public:
    struct Services {
        Player& player;
        NetworkController& networkController;
        PictureSources pictures;
        const PopupFactory<LockerPopup>& lockerPopupFactory;
    };

    LevelButtonsController(Node& node, const Services& services);

    /// `onError` hears why the friends could not be loaded.
    void Init(MapScreen& mapScreen, Callback<const std::string&> onError);

private:
    struct LockerButton {
        Button* Locker = nullptr;
        int LockerIndex = 0;
        /// Of the first level behind it, from 0.
        int LockedLevelIndex = 0;
        int CoinsToUnlock = 0;
        int BucketsToUnlock = 0;
    };

    void BuildEra(Node& era, MapScreen& mapScreen);
    void AddLocker(Button& button, const Json& settings);
    void Refresh();
    void PlaceFriends(const std::vector<FriendData>& friends, MapScreen& mapScreen);
    /// The closed locker that stands right before the level, if any.
    const LockerButton* LockerBefore(int level) const;
    Node& ButtonOf(int level) const;

    const Services _services;
    MapAvatarView& _playerAvatar = Bind("playerAvatar").Attach<MapAvatarView>(_services.pictures);
    std::vector<LevelButtonView*> _levelButtons;
    std::vector<LockerButton> _lockerButtons;
    MapImagesController _mapImages;
};

using LevelButtonsControllerFactory = PopupFactory<LevelButtonsController>;

}  // namespace glintfall
