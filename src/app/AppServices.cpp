#include "app/AppServices.h"

#include "player/InitPlayerData.h"

namespace glintfall {

AppServices::AppServices(Host givenHost)
    : host(std::move(givenHost)),
      player{InitPlayerData::InitLocalData(globals, ""), InitPlayerData::InitUserData(globals), dailyBonus,
             globals, random} {
    dailyBonus.Init(player);
    playerController.Init(player);
    configs.EraConfigs.Localize(terms);
}

}  // namespace glintfall
