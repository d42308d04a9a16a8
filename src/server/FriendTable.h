// Friendships, which are always mutual, and the requests that lead to them.
#pragma once

#include <optional>
#include <vector>

#include "server/NotificationTable.h"
#include "server/ServerDatabase.h"

namespace glintfall {

struct FriendRequestRow {
    int id = 0;
    int sender = 0;
};

class FriendTable {
public:
    FriendTable(ServerDatabase& database, NotificationTable& notifications)
        : _database(database), _notifications(notifications) {}

    /// In the order of their names.
    std::vector<int> FriendsOf(int account);
    bool AreFriends(int account, int other);
    /// Also settles any request between the two.
    void Befriend(int account, int other);
    /// Refuses if they are not friends. A friendship ends through the referee, which closes its challenges.
    void Unfriend(int account, int other);
    /// Drops every request to or from the account.
    void ForgetRequests(int account);

    /// Oldest first.
    std::vector<FriendRequestRow> RequestsTo(int receiver);
    /// Asking somebody who has asked already accepts that request.
    void Request(int sender, int receiver);
    void Accept(int receiver, int request);
    void Deny(int receiver, int request);

private:
    std::optional<int> FindRequest(int sender, int receiver);

    ServerDatabase& _database;
    NotificationTable& _notifications;
};

}  // namespace glintfall
