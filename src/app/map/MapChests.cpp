/*
 * Copies the state of the player's two chest controllers into their widgets. Both chests go
 * through Chest::Show, which displays either the progress or the opening text, never both.
 */
#include "app/map/MapChests.h"

#include <fmt/core.h>

#include "player/Player.h"

namespace glintfall {

void MapChests::Chest::Show(bool ready, std::string_view progress, std::string_view openText) const {
    button.SetSprite(button.SpriteFor(ready ? "solved" : "normal"));
    value.SetText(progress);
    value.SetActive(!ready);
    open.SetText(openText);
    open.SetActive(ready);
    particles.SetActive(ready);
}

void MapChests::RefreshLevelChest() {
    LevelChestController& chest = _player.GetLevelChestController();
    // A chest that is not ready first gets its goal brought up to date. That may change its state,
    // so chestIsActive is asked again below and must not be remembered from here.
    if (!chest.chestIsActive()) {
        chest.setNextLevelChest();
        chest.isCurrentLevelChestCompleted();
    }
    _level.Show(chest.chestIsActive(), fmt::format("{} {}", Term("level"), chest.getNexLevelChestNumber()),
                OpenText());
    _levelChestReach.SetActive(!chest.chestIsActive());
}

void MapChests::RefreshBucketsChest() {
    const BucketsChestController& chest = _player.GetBucketsChestController();
    _buckets.Show(chest.chestIsActive(),
                  fmt::format("{}/{}", chest.getCurrentBuckets(), BucketsChestController::BucketsPerChest),
                  OpenText());
}

void MapChests::StopParticles() {
    _level.StopParticles();
    _buckets.StopParticles();
}

// The template's names are built from the prefix: "levelChest" binds levelChestButton,
// levelChestValue, levelChestOpen and levelChestParticles.
MapChests::Chest MapChests::BindChest(const std::string& name) const {
    return {Bind<Button>(name + "Button"), Bind<Text>(name + "Value"), Bind<Text>(name + "Open"),
            Bind(name + "Particles")};
}

}  // namespace glintfall
