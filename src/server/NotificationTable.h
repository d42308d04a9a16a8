// What has happened to each account lately, for the push service to fetch.
#pragma once

#include <string>
#include <vector>

#include "server/ServerDatabase.h"

namespace glintfall {

struct NotificationRow {
    int id = 0;
    std::string type;
};

class NotificationTable {
public:
    static constexpr const char* FriendRequest = "friend_request";
    static constexpr const char* FriendAccepted = "friend_accepted";
    static constexpr const char* Challenge = "challenge";
    static constexpr const char* Result = "result";

    explicit NotificationTable(ServerDatabase& database) : _database(database) {}

    void Add(int account, const char* type);
    /// 0 while the account has had none.
    int LastId(int account);
    /// Oldest first.
    std::vector<NotificationRow> After(int account, int id);

private:
    ServerDatabase& _database;
};

}  // namespace glintfall
