/*
 * Copies a profile into the push body and writes it as JSON. Extra data and level data become
 * texts first, so the body carries them as strings that themselves hold JSON arrays.
 */
#include "player/records/ServerRequests.h"

namespace glintfall {

UpdateUserData UpdateUserData::From(const UserData& user) {
    return {.avatar = user.avatar,
            .coins = user.coins,
            .currentLevel = user.currentLevel,
            .extraData = user.ConvertExtraDataArrayToString(),
            .levelData = user.ConvertLevelDataArrayToString(),
            .username = user.username,
            .facebookId = user.facebookId,
            .fbImageUrl = user.fbImageUrl,
            .fbName = user.fbName};
}

std::string UpdateUserData::SaveToString() const {
    return WriteRecord(*this).Text();
}

}  // namespace glintfall
