/*
 * Answers the calls about friends, friend requests and user search: each takes ids or text from
 * the call, hands them to the tables or the referee and turns the result into JSON. The acting
 * account is taken from `call.caller`, not from the body or path. Refusals leave as exceptions.
 */
#include "server/ApiEndpoints.h"
#include "server/ApiJson.h"

namespace glintfall::Endpoints {

JsonValue ListFriends(const ApiCall& call) {
    // The game accepts replies up to 8 MB. A friend without progress is better than no list at all.
    constexpr std::size_t MaxProgressBytes = std::size_t{3} * 1024 * 1024;
    AccountTable& accounts = call.tables.accounts;
    std::size_t progressBytes = 0;
    return JsonArray::Of(call.tables.friends.FriendsOf(call.caller.account), [&](int id) {
        const SavedProgress progress = accounts.ProgressOf(id);
        // The sum also counts progress that is left out, so once it passes the limit each later
        // friend goes without, however small their data. With 2 MB, 2 MB and 10 KB, only the first
        // friend's progress is sent.
        progressBytes += progress.extraData.size() + progress.levelData.size();
        return UserToJson(accounts.Get(id), progressBytes <= MaxProgressBytes ? progress : SavedProgress{});
    });
}

JsonValue AddSocialFriends(const ApiCall& call) {
    const Json socialIds = call.body["friends"];
    if (!socialIds.IsArray()) {
        throw ApiRefusal::BadRequest();
    }
    for (const Json& socialId : socialIds.Items()) {
        const auto owner = call.tables.accounts.OwnerOfSocialId(std::to_string(socialId.AsInt64()));
        // Ids without an owner and the caller's own are passed over, so they do not spoil the rest
        // of the list.
        if (owner && owner != call.caller.account) {
            call.tables.friends.Befriend(call.caller.account, *owner);
        }
    }
    return ListFriends(call);
}

JsonValue DeleteFriend(const ApiCall& call) {
    call.referee.EndFriendship(call.caller.account, call.pathId, call.now);
    return JsonObject();
}

JsonValue ListFriendRequests(const ApiCall& call) {
    const auto toJson = [&](const FriendRequestRow& request) {
        const AccountRow sender = call.tables.accounts.Get(request.sender);
        return JsonObject().Add("id", request.id).Add("requester", UserToJson(sender));
    };
    return JsonObject().Add("open",
                            JsonArray::Of(call.tables.friends.RequestsTo(call.caller.account), toJson));
}

JsonValue CreateFriendRequest(const ApiCall& call) {
    const AccountRow receiver = call.tables.accounts.Require(call.BodyId("friendId"));
    call.tables.friends.Request(call.caller.account, receiver.id);
    return JsonObject();
}

JsonValue AcceptFriendRequest(const ApiCall& call) {
    // The caller is passed as the receiver, so the id of a request sent to somebody else is
    // refused as not found.
    call.tables.friends.Accept(call.caller.account, call.BodyId("friendRequestId"));
    return JsonObject();
}

JsonValue DenyFriendRequest(const ApiCall& call) {
    call.tables.friends.Deny(call.caller.account, call.pathId);
    return JsonObject();
}

JsonValue SearchUsers(const ApiCall& call) {
    AccountTable& accounts = call.tables.accounts;
    return JsonArray::Of(accounts.Search(std::string(Trim(call.body["data"].AsString()))),
                         [&](int id) { return SearchHitToJson(accounts.Get(id)); });
}

}  // namespace glintfall::Endpoints
