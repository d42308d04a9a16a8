// Stands before every level of the campaign: its goals and limit, the best result, and boosters to take
// along.
#pragma once

#include "player/records/UserData.h"
#include "popups/level/CampaignAttempt.h"
#include "popups/shops/BoosterShopPopup.h"
#include "popups/shops/LivesShopPopup.h"
#include "presentation/hud/LevelStartBoostersView.h"
#include "presentation/hud/MissionInfoView.h"
#include "presentation/level/GameplayScreen.h"
#include "ui/PlayerPicture.h"

namespace glintfall {

class MissionInfoPopup final : public Popup {
public:
    struct Services {
        Player& player;
        const GameplayScreenFactory& gameplayScreen;
        const LevelStartBoosterShopPopupFactory& boosterShop;
        const LivesShopPopupFactory& livesShop;
        const PictureSources& pictures;
        CampaignAttempt::Services attempt;
    };

    MissionInfoPopup(Node& node, const Services& services) : Popup(node), _services(services) {}

    /// `friendDatas` are the friends who have passed the level.
    void Init(LevelFiles level, const LevelData& levelData, LevelMap& map,
              std::vector<FriendData> friendDatas);

    // ---- Not connected to anything

    /// Fills the friends block, which stays hidden, with each friend's best score on the level.
    void InitFriendsRecords();
    /// These two follow an `IntroLayoutPopup`, and light up what its page speaks of.
    void OnIntroPopupStateChanged(int index);
    void OnIntroPopupHide();
    std::string GetMissionGoalText() const { return Term("mission"); }

private:
    void InitConfigs(const LevelConfig& config, int levelNumber);
    void InitLevelData(const LevelData& levelData);
    void WireButtons();
    void OnStartMissionButtonClicked();
    void StartGameAfterHide();

    const Services _services;
    LevelStart _start;
    std::vector<FriendData> _friendDatas;
    Button& _closePopupButton = Bind<Button>("closePopupButton");
    Button& _startMissionButton = Bind<Button>("startMissionButton");
    Text& _levelNumberText = Bind<Text>("levelNumberText");
    Text& _movesCountText = Bind<Text>("movesCountText");
    Text& _pointsObtainedText = Bind<Text>("pointsObtainedText");
    Image& _limitImage = Bind<Image>("limitImage");
    Node& _friendsContent = Bind("friendsContent");
    std::vector<Node*> _bucketImages = BindAll("bucketImages");
    MissionInfoView& _missionInfoView = Bind("missionInfoView").Attach<MissionInfoView>();
    LevelStartBoostersView& _boostersView =
        Bind("boostersView").Attach<LevelStartBoostersView>(_services.player);
};

class MissionInfoPopupFactory {
public:
    MissionInfoPopupFactory(const PopupContext& context, const Resources& resources, const Dialogs& dialogs,
                            const MissionInfoPopup::Services& services)
        : _factory(context, "MissionInfoPopup", services), _resources(resources), _dialogs(dialogs) {}

    /// The mission popup of the record's level, or an error dialog if that level cannot be loaded.
    Popup& Create(const LevelData& levelData, LevelMap& map, std::vector<FriendData> friendDatas) const;

private:
    PopupFactory<MissionInfoPopup> _factory;
    const Resources& _resources;
    const Dialogs& _dialogs;
};

}  // namespace glintfall
