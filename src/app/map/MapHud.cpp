/*
 * Writes the player's values into the map's widgets, one Show method for each part. The
 * constructor fills everything once and follows only the avatar; Start adds the other
 * subscriptions. ShowProfile refreshes all parts together.
 */
#include "app/map/MapHud.h"

#include <fmt/core.h>

#include "engine/Animator.h"
#include "player/DailyBonusController.h"
#include "player/Eras.h"
#include "player/InternalConfigs.h"
#include "player/Player.h"

namespace glintfall {

MapHud::MapHud(Node& node, Player& player, const AvatarConfig& avatarConfig)
    : Behaviour(node), _player(player), _avatarConfig(avatarConfig) {
    _player.AvatarChanged.Subscribe(*this, [this](int) { ShowAvatar(); });
    ShowLevel();
    ShowProfile();
}

void MapHud::Start() {
    _player.LivesChanged.Subscribe(*this, [this](int) { ShowLives(); });
    _player.MaxLivesChanged.Subscribe(*this, [this](int) { ShowLives(); });
    _player.TimeToNextLifeChanged.Subscribe(*this, [this](const std::string&) { ShowLives(); });
    _player.CoinsChanged.Subscribe(*this, [this](int) { ShowCoins(); });
    _player.BucketsChanged.Subscribe(*this, [this](int) { ShowBuckets(); });
    _player.CurrentLevelChanged.Subscribe(*this, [this](int) { ShowLevel(); });
    _player.GetDailyBonusController().DailyBonusAvailableChanged.Subscribe(
        *this, [this](bool) { ShowDailyBonus(); });

    // Catches up with whatever changed between the constructor and the subscriptions above.
    ShowProfile();
}

void MapHud::ShowProfile() {
    // Skips the level text when it is already right, as it is straight after the constructor's own
    // ShowLevel.
    if (_shownLevel != _player.CurrentLevel()) {
        ShowLevel();
    }
    ShowLives();
    ShowCoins();
    ShowBuckets();
    ShowAvatar();
    ShowDailyBonus();
    InitBackground();
}

void MapHud::ShowAvatar() {
    _presetAvatarImage.SetSprite(_avatarConfig.Icon(_player.Avatar()));
}

void MapHud::InitBackground() {
    // Past the last painted era, the last picture stays.
    const int last = static_cast<int>(_background.Data().sprites.size()) - 1;
    // With five pictures `last` is 4, so era 2 shows picture "2" and era 6 shows picture "4".
    const int era = std::min(Eras::IndexOf(_player.CurrentLevel()), last);
    _background.SetSprite(_background.SpriteFor(std::to_string(era)));
}

// Changes only the text. The background stays until InitBackground is called, as MapScreen does on
// the way back from a level.
void MapHud::ShowLevel() {
    _shownLevel = _player.CurrentLevel();
    _currentLevelText.SetText(fmt::format("{} {}", Term("level"), _shownLevel));
}

void MapHud::ShowLives() {
    const bool full = _player.HasFullLives();
    _livesLabel.SetNumber(_player.Lives());
    _fullLivesText.SetActive(full);
    _timeToNextLifeText.SetActive(!full);
    // The countdown is hidden with full lives, so its text is left as it was.
    if (!full) {
        _timeToNextLifeText.SetText(_player.TimeToNextLife());
    }
}

void MapHud::ShowCoins() {
    _coinsLabel.SetNumber(_player.Coins());
}

void MapHud::ShowBuckets() {
    _bucketsLabel.SetText(fmt::format("{}/888 {}", _player.Buckets(), Term("buckets")));
}

void MapHud::ShowDailyBonus() {
    constexpr int LastLevelWithoutBonus = 7;
    // Hidden up to level 7, shown from level 8.
    _dailyBonusButton.SetActive(_player.CurrentLevel() > LastLevelWithoutBonus);

    const bool available = _player.GetDailyBonusController().IsDailyBonusAvailable();
    Animator::Of(_dailyBonusButton).Play(available ? "DailyBonusButtonAvailable" : "None");
}

}  // namespace glintfall
