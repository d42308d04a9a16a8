#include "server/NotificationTable.h"

namespace glintfall {

void NotificationTable::Add(int account, const char* type) {
    constexpr int KeptPerAccount = 100;
    _database.Execute("INSERT INTO notifications (account, type) VALUES (?, ?)", account, type);
    _database.Execute(
        "DELETE FROM notifications WHERE id IN "
        "(SELECT id FROM notifications WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        account, KeptPerAccount);
}

int NotificationTable::LastId(int account) {
    return _database.SelectNumber("SELECT max(id) FROM notifications WHERE account = ?", account).value_or(0);
}

std::vector<NotificationRow> NotificationTable::After(int account, int id) {
    std::vector<NotificationRow> notifications;
    SqlRows rows = _database.Select(
        "SELECT id, type FROM notifications WHERE account = ? AND id > ? ORDER BY id", account, id);
    while (rows.Next()) {
        notifications.push_back({rows["id"].getInt(), rows["type"].getString()});
    }
    return notifications;
}

}  // namespace glintfall
