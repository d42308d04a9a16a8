/*
 * Wires a player to its controllers as one run of the game, with profile pushes kept in a list
 * instead of sent.
 */
#include "support/player/PlayerFixture.h"

#include "player/InitPlayerData.h"

namespace glintfall {

void RecordingProfilePush::UpdateUserInfo(UserInfo& userInfo, ResponseCallback, ErrorCallback onError) {
    profiles.push_back(userInfo.user);
    failLatest = std::move(onError);
}

PlayerSession::PlayerSession(TestDevice& device)
    : sound(device.globals, audio),
      dailyBonus(device.scheduler, device.terms),
      player{InitPlayerData::InitLocalData(device.globals, "device"),
             InitPlayerData::InitUserData(device.globals), dailyBonus, device.globals, device.random},
      lifeTicker(device.scheduler, device.terms) {
    // The player is built with a reference to the daily bonus, which can therefore be given its
    // player only afterwards.
    dailyBonus.Init(player);
    lifeTicker.Init(player);
    player.Init(pushes);
}

}  // namespace glintfall
