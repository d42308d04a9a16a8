/*
 * Stores a friendship as two rows, one in each direction, so that a look from either side needs
 * one simple match, and a pending request as one row from sender to receiver. `Accept` turns a
 * request into a friendship through `Befriend`, and `Request` takes the same path when the two
 * have asked each other. A refusal is thrown with nothing changed.
 */
#include "server/FriendTable.h"

#include "server/ApiMessage.h"

namespace glintfall {

std::vector<int> FriendTable::FriendsOf(int account) {
    return _database.SelectNumbers(
        "SELECT friend FROM friends JOIN accounts ON id = friend WHERE account = ? ORDER BY name_key",
        account);
}

bool FriendTable::AreFriends(int account, int other) {
    return _database.Select("SELECT 1 FROM friends WHERE account = ? AND friend = ?", account, other).Next();
}

void FriendTable::Befriend(int account, int other) {
    // For 5 and 9 this adds the rows (5, 9) and (9, 5) in one statement, and OR IGNORE lets a row
    // pass that clashes with a stored one.
    _database.Execute("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", account, other);
    // Friends can also be made without `Accept`, as from social ids, so a request may be pending
    // in either direction.
    _database.Execute(
        "DELETE FROM friend_requests WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = "
        "?1)",
        account, other);
}

void FriendTable::Unfriend(int account, int other) {
    const int removed = _database.Execute(
        "DELETE FROM friends WHERE (account = ?1 AND friend = ?2) OR (account = ?2 AND friend = ?1)", account,
        other);
    if (removed == 0) {
        throw ApiRefusal::NotFound();
    }
}

void FriendTable::ForgetRequests(int account) {
    _database.Execute("DELETE FROM friend_requests WHERE sender = ?1 OR receiver = ?1", account);
}

std::vector<FriendRequestRow> FriendTable::RequestsTo(int receiver) {
    std::vector<FriendRequestRow> requests;
    SqlRows rows =
        _database.Select("SELECT id, sender FROM friend_requests WHERE receiver = ? ORDER BY id", receiver);
    while (rows.Next()) {
        requests.push_back({rows["id"].getInt(), rows["sender"].getInt()});
    }
    return requests;
}

void FriendTable::Request(int sender, int receiver) {
    if (sender == receiver) {
        throw ApiRefusal(ApiStatus::BadRequest, "can_not_friend_yourself");
    }
    if (AreFriends(sender, receiver)) {
        throw ApiRefusal(ApiStatus::Conflict, "already_friends");
    }
    if (FindRequest(sender, receiver)) {
        throw ApiRefusal(ApiStatus::Conflict, "friend_request_pending");
    }
    // If 9 has asked 5 and 5 now asks 9, then 5 accepts as the receiver of the earlier request: no
    // second row is added, and 9 is told of the acceptance.
    if (const auto crossing = FindRequest(receiver, sender)) {
        Accept(sender, *crossing);
        return;
    }
    _database.Execute("INSERT INTO friend_requests (sender, receiver) VALUES (?, ?)", sender, receiver);
    _notifications.Add(receiver, NotificationTable::FriendRequest);
}

void FriendTable::Accept(int receiver, int request) {
    const auto sender = _database.SelectNumber(
        "SELECT sender FROM friend_requests WHERE id = ? AND receiver = ?", request, receiver);
    if (!sender) {
        throw ApiRefusal::NotFound();
    }
    // Deletes the request row too, which is why the sender is read first.
    Befriend(receiver, *sender);
    _notifications.Add(*sender, NotificationTable::FriendAccepted);
}

void FriendTable::Deny(int receiver, int request) {
    // The count of deleted rows doubles as the check that the request exists and is addressed to
    // this account. The sender is not notified.
    if (_database.Execute("DELETE FROM friend_requests WHERE id = ? AND receiver = ?", request, receiver) ==
        0) {
        throw ApiRefusal::NotFound();
    }
}

std::optional<int> FriendTable::FindRequest(int sender, int receiver) {
    return _database.SelectNumber("SELECT id FROM friend_requests WHERE sender = ? AND receiver = ?", sender,
                                  receiver);
}

}  // namespace glintfall
