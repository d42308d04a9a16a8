// The wire forms of the server's users and games.
#pragma once

#include "base/JsonWriter.h"
#include "server/AccountTable.h"
#include "server/GameTable.h"

namespace glintfall {

/// The game requires the two progress keys in every user, but reads them only in profiles and friends.
JsonObject UserToJson(const AccountRow& account, const SavedProgress& progress = {});
JsonObject SearchHitToJson(const AccountRow& account);
JsonObject GameToJson(const GameRow& game, AccountTable& accounts);

}  // namespace glintfall
