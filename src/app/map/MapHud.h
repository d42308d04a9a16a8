// All that the map shows of the player: lives, coins, buckets, level, avatar, daily bonus and era.
#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace glintfall {

struct AvatarConfig;
class Player;

class MapHud final : public Behaviour {
public:
    MapHud(Node& node, Player& player, const AvatarConfig& avatarConfig);

    /// Shows everything, and follows the player from now on.
    void Start();
    /// For when the profile has been replaced as a whole, which raises none of the player's events.
    void ShowProfile();
    void InitBackground();

private:
    void OnActivated() override { ShowDailyBonus(); }

    void ShowAvatar();
    void ShowLevel();
    void ShowLives();
    void ShowCoins();
    void ShowBuckets();
    void ShowDailyBonus();

    Player& _player;
    const AvatarConfig& _avatarConfig;
    Text& _currentLevelText = Bind<Text>("currentLevelText");
    Text& _bucketsLabel = Bind<Text>("bucketsLabel");
    Text& _livesLabel = Bind<Text>("livesLabel");
    Text& _timeToNextLifeText = Bind<Text>("timeToNextLifeText");
    Text& _fullLivesText = Bind<Text>("fullLivesText");
    Text& _coinsLabel = Bind<Text>("coinsLabel");
    Image& _presetAvatarImage = Bind<Image>("presetAvatarImage");
    Button& _dailyBonusButton = Bind<Button>("dailyBonusButton");
    Image& _background = Bind<Image>("background");
    int _shownLevel = 0;
};

}  // namespace glintfall
