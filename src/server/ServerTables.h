// All that the server stores.
#pragma once

#include <filesystem>

#include "server/AccountTable.h"
#include "server/FriendTable.h"
#include "server/GameTable.h"
#include "server/NotificationTable.h"
#include "server/ServerDatabase.h"
#include "server/ServerRunTable.h"
#include "server/SessionTable.h"

namespace glintfall {

// Opens the database and builds the tables over that one connection. Members are initialised in
// the order they are declared, so `database` must stay first and `notifications` ahead of
// `friends`, which is constructed from it.
struct ServerTables {
    explicit ServerTables(const std::filesystem::path& file, SqlAccess access = SqlAccess::Write)
        : database(file, access) {}

    ServerDatabase database;
    AccountTable accounts{database};
    SessionTable sessions{database};
    NotificationTable notifications{database};
    FriendTable friends{database, notifications};
    GameTable games{database};
    ServerRunTable runs{database};
};

}  // namespace glintfall
