// The endpoints of the server, one function each. `ServerApi` has their paths.
#pragma once

#include <string_view>

#include "base/Json.h"
#include "base/JsonWriter.h"
#include "base/Text.h"
#include "server/ApiMessage.h"
#include "server/ServerTables.h"
#include "server/VersusReferee.h"

namespace glintfall {

/// What an endpoint works with. A `JsonError` from reading the body refuses the request.
struct ApiCall {
    ServerTables& tables;
    VersusReferee& referee;
    const ApiRequest& request;
    /// An object, for POST and PUT.
    Json body;
    /// The id in the path, if the endpoint has one.
    int pathId = 0;
    /// Empty for the endpoints that need no token.
    SessionRow caller;
    ServerTime now = 0;

    /// An id that the body gives as a decimal text.
    int BodyId(std::string_view key) const { return RequireId(body[key].AsString()); }

    static int RequireId(std::string_view text) {
        const int id = ParseInt(text).value_or(-1);
        if (id < 0) {
            throw ApiRefusal::BadRequest();
        }
        return id;
    }
};

namespace Endpoints {

// AccountEndpoints.cpp
JsonValue CreateUser(const ApiCall& call);
JsonValue GetUser(const ApiCall& call);
JsonValue GetProfile(const ApiCall& call);
JsonValue UpdateUser(const ApiCall& call);
JsonValue ChangeUser(const ApiCall& call);
JsonValue SetPushToken(const ApiCall& call);
JsonValue DeletePushToken(const ApiCall& call);
JsonValue ListNotifications(const ApiCall& call);

// FriendEndpoints.cpp
JsonValue ListFriends(const ApiCall& call);
JsonValue AddSocialFriends(const ApiCall& call);
JsonValue DeleteFriend(const ApiCall& call);
JsonValue ListFriendRequests(const ApiCall& call);
JsonValue CreateFriendRequest(const ApiCall& call);
JsonValue AcceptFriendRequest(const ApiCall& call);
JsonValue DenyFriendRequest(const ApiCall& call);
JsonValue SearchUsers(const ApiCall& call);

// VersusEndpoints.cpp
JsonValue CreateGame(const ApiCall& call);
JsonValue StartGame(const ApiCall& call);
JsonValue PostResult(const ApiCall& call);
JsonValue ListOpenGames(const ApiCall& call);
JsonValue ListHistory(const ApiCall& call);
JsonValue GetTopList(const ApiCall& call);
JsonValue GetRank(const ApiCall& call);

}  // namespace Endpoints
}  // namespace glintfall
