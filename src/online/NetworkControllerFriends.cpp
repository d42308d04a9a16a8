// The friends list, friend requests and the search for players.
#include "online/NetworkController.h"
#include "online/ServerReply.h"
#include "player/Player.h"

namespace glintfall {
namespace {

/// A friend's profile is whatever that friend's game pushed, so one bad one must not cost the whole list.
NetworkController::Friends ReadFriends(const std::string& body, const Globals& globals) {
    // Only a JsonError from a single element is caught: of three elements with a bad second one,
    // two friends are returned. What ParseArrayReply throws for the body as a whole goes on to the
    // caller.
    NetworkController::Friends friends;
    for (const Json& element : ParseArrayReply(body)) {
        try {
            friends.push_back(FriendData::CreateFromJson(element, globals));
        } catch (const JsonError& error) {
            Log::Warning("A friend is skipped: {}", error.what());
        }
    }
    return friends;
}

// Builds the reply handler that both list operations share. The handler keeps a reference to the
// player, who must outlive the request. The list is read in full before it is stored, so a reply
// that cannot be read leaves the player's friends as they were.
ReplyHandler OnFriends(Player& player, Callback<const NetworkController::Friends&> onLoaded,
                       ErrorHandler onError) {
    const auto read = [&player](const std::string& body) { return ReadFriends(body, player.GetGlobals()); };
    const auto store = [&player, onLoaded = std::move(onLoaded)](const NetworkController::Friends& friends) {
        // Stored before the callback, which can thus already rely on the player's own list being
        // the new one.
        player.SetFriendsData(friends);
        onLoaded(friends);
    };
    return OnRead(read, store, ReportError(std::move(onError)));
}

// A reply whose "open" is missing or is no array counts as no requests. There is no catch for a
// single element here, so an exception from one ends the whole read, unlike in ReadFriends.
std::vector<FriendRequestData> ReadFriendRequests(const std::string& body, const Globals& globals) {
    std::vector<FriendRequestData> requests;
    if (const Json open = ParseObjectReply(body)["open"]; open.IsArray()) {
        for (const Json& element : open.Items()) {
            requests.push_back(
                {element["id"].AsInt(), UserData::CreateFromJSON(element["requester"], globals)});
        }
    }
    return requests;
}

}  // namespace

void NetworkController::GetFriendList(Callback<const Friends&> onFriendListLoaded, ErrorCallback onError,
                                      int timeout) {
    // The error callback is copied because it is needed twice, for a failed account creation and
    // for a failed request. With no method given, the operation's default, Get, applies.
    QueueRequest({
        .name = "GetFriendList",
        .path = "v2/friends/",
        .timeout = timeout,
        .onLoginError = onError,
        .onReply = OnFriends(_player, std::move(onFriendListLoaded), onError),
    });
}

void NetworkController::UpdateFriendList(const std::vector<int64_t>& socialIds, int timeout) {
    // Both callbacks are empty, so the caller hears nothing of the outcome. A success shows only
    // in the player's replaced friends list.
    const ErrorCallback nobody;
    QueueRequest({
        .name = "UpdateFriendList",
        .method = HttpMethod::Post,
        .path = "v2/updateFriends",
        .body = JsonObject().Add("friends", JsonArray::Of(socialIds)).Text(),
        .timeout = timeout,
        .onLoginError = nobody,
        .onReply = OnFriends(_player, {}, nobody),
    });
}

void NetworkController::GetFriendsRequestList(int timeout) {
    // Asks the player for the globals when the reply is read, not when the request is queued.
    const auto read = [this](const std::string& body) {
        return ReadFriendRequests(body, _player.GetGlobals());
    };
    QueueRequest({
        .name = "GetFriendsRequestList",
        .path = "v1/friends/request",
        .timeout = timeout,
        .onLoginError = Raising(OnFriendsRequestRecivedError),
        .onReply = OnRead(read, Raising(OnFriendsRequestRecived),
                          ReportError(Raising(OnFriendsRequestRecivedError))),
    });
}

void NetworkController::CreateFriendRequest(int userId, int timeout) {
    // The id travels as text: user 42 is sent as the string "42".
    QueueRequest({
        .name = "CreateFriendRequest",
        .method = HttpMethod::Post,
        .path = "v1/friends/request",
        .body = WriteRecord(FriendRequestPostData{std::to_string(userId)}).Text(),
        .timeout = timeout,
        .onLoginError = Raising(OnFriendRequestError),
        .onReply = OnBody(Raising(OnFriendReuestSent), ReportShort(Raising(OnFriendRequestError))),
    });
}

void NetworkController::AcceptFriend(int requestId, Callback<> onAccepted, ErrorCallback onError,
                                     int timeout) {
    // Takes the whole response because the log gets its error and the caller its body. When the
    // account creation fails, this is bypassed and the caller gets that error text directly.
    const auto onFailed = [onError](const HttpResponse& response) {
        Log::Warning("Accepted friend request error: {}", response.error);
        onError(response.body);
    };
    Log::Info("Post data for accept friend request");
    QueueRequest({
        .name = "AcceptFriend",
        .method = HttpMethod::Post,
        .path = "v1/friends",
        .body = WriteRecord(AcceptFriendRequest{std::to_string(requestId)}).Text(),
        .timeout = timeout,
        .onLoginError = onError,
        .onReply = OnBody([onAccepted](const std::string&) { onAccepted(); }, onFailed),
    });
}

void NetworkController::DenyFriend(int requestId, Callback<> onDone, ErrorCallback onError, int timeout) {
    Log::Info("Post data for denying friends request");
    // The request is named by the path alone, and no body is set: id 7 gives
    // "v1/friends/request/7". AcceptFriend sends the id in the body instead.
    QueueRequest({
        .name = "DenyFriend",
        .method = HttpMethod::Delete,
        .path = fmt::format("v1/friends/request/{}", requestId),
        .timeout = timeout,
        .onLoginError = onError,
        .onReply = OnBody([onDone](const std::string&) { onDone(); }, ReportError(onError)),
    });
}

void NetworkController::DeleteFriend(int friendId, int timeout) {
    // Takes the whole response, not just its body, because ServerRefusal decides from it whether
    // the server itself refused.
    const auto onFailed = [this](const HttpResponse& response) {
        DeleteFriendRequestError.Raise(ServerRefusal(response));
    };
    Log::Info("Try delete friend with id = {}", friendId);
    QueueRequest({
        .name = "DeleteFriend",
        .method = HttpMethod::Delete,
        .path = fmt::format("v1/friends/{}", friendId),
        .timeout = timeout,
        .onLoginError = Raising(DeleteFriendRequestError),
        .onReply = OnBody(Raising(DeleteFriendRequestCompleted), onFailed),
    });
}

void NetworkController::GetFoundFriendsList(const std::string& name, int timeout) {
    const auto onAnswered = [this](const std::string& body) {
        std::vector<SearchUserData> hits;
        // An empty body means no hits and is not parsed. If AppendElements reports failure, the
        // hits read so far are dropped, so subscribers get an empty list and never a partial one.
        // The error event is left to requests that fail.
        if (!body.empty() && !AppendElements(body, hits, ReadRecord<SearchUserData>)) {
            hits.clear();
        }
        OnLoadedSearchUserData.Raise(hits);
    };
    QueueRequest({
        .name = "GetFoundFriendsList",
        .method = HttpMethod::Post,
        .path = "v1/search",
        .body = WriteRecord(SearchUserPostData{name}).Text(),
        .timeout = timeout,
        .onLoginError = Raising(OnSearchUserDataLoadError),
        .onReply = OnBody(onAnswered, ReportError(Raising(OnSearchUserDataLoadError))),
    });
}

}  // namespace glintfall
