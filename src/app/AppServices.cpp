/*
 * Builds the player from its stored data, then joins services that member order keeps apart:
 * dailyBonus precedes player and player precedes network, so Init links them afterwards.
 */
#include "app/AppServices.h"

#include "player/InitPlayerData.h"

namespace glintfall {

AppServices::AppServices(Host givenHost)
    : host(std::move(givenHost)),
      player{InitPlayerData::InitLocalData(globals, device.UniqueId()), InitPlayerData::InitUserData(globals),
             dailyBonus, globals, random} {
    dailyBonus.Init(player);
    playerController.Init(player);
    iap.Init();
    player.Init(network);
    configs.EraConfigs.Localize(terms);
}

}  // namespace glintfall
