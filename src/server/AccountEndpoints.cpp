#include "server/ApiEndpoints.h"
#include "server/ApiJson.h"

namespace glintfall::Endpoints {
namespace {

/// For the texts that go into other players' lists, where a huge one would spoil the whole reply.
const std::string& ShortText(const Json& value, std::size_t maxBytes) {
    const std::string& text = value.AsString();
    if (text.size() > maxBytes) {
        throw ApiRefusal::BadRequest();
    }
    return text;
}

SocialLink ReadSocialLink(const Json& body) {
    constexpr std::size_t MaxIdBytes = 64;
    constexpr std::size_t MaxUrlBytes = 2048;
    constexpr std::size_t MaxNameBytes = 256;
    return {.id = ShortText(body["facebookId"], MaxIdBytes),
            .imageUrl = ShortText(body["fbImageUrl"], MaxUrlBytes),
            .name = ShortText(body["fbName"], MaxNameBytes)};
}

PushedProfile ReadProfile(const Json& body) {
    return {.avatar = body["avatar"].AsInt(),
            .coins = body["coins"].AsInt(),
            .currentLevel = body["currentLevel"].AsInt(),
            .progress = {body["extraData"].AsString(), body["levelData"].AsString()}};
}

JsonObject Profile(AccountTable& accounts, int id) {
    return UserToJson(accounts.Require(id), accounts.ProgressOf(id));
}

JsonObject SignIn(ServerTables& tables, int id) {
    return JsonObject()
        .Add("token", JsonObject().Add("Token", tables.sessions.Open(id)))
        .Add("user", Profile(tables.accounts, id));
}

/// The social id check and the profile push share an endpoint. The check reads "errors" as a text, and
/// only from a reply with a success status; the push reads "short".
JsonObject SocialIdTaken(const AccountRow& owner) {
    constexpr const char* Code = "reg_fb_exists";
    return JsonObject().Add("errors", Code).Add("short", Code).Add("user", UserToJson(owner));
}

}  // namespace

JsonValue CreateUser(const ApiCall& call) {
    return SignIn(call.tables, call.tables.accounts.Create(call.now));
}

JsonValue GetUser(const ApiCall& call) {
    return Profile(call.tables.accounts, call.pathId);
}

JsonValue GetProfile(const ApiCall& call) {
    return Profile(call.tables.accounts, call.caller.account);
}

JsonValue UpdateUser(const ApiCall& call) {
    AccountTable& accounts = call.tables.accounts;
    const int id = call.caller.account;
    const SocialLink social = ReadSocialLink(call.body);

    // A device that lost its record has no name to send, and must still be able to save.
    if (const std::string& name = call.body["username"].AsString(); !name.empty()) {
        accounts.Rename(id, name);
    }
    // Saved even if the social id is taken: after any success status the game trusts the server's copy.
    accounts.SaveProfile(id, ReadProfile(call.body), call.now);

    if (const int owner = accounts.OwnerOfSocialId(social.id).value_or(id); owner != id) {
        return SocialIdTaken(accounts.Get(owner));
    }
    accounts.Link(id, social);
    return JsonObject();
}

JsonValue ChangeUser(const ApiCall& call) {
    ServerTables& tables = call.tables;
    const int kept = call.BodyId("changeTo");
    const int givenUp = call.BodyId("invalidateUser");
    const SocialLink social = ReadSocialLink(call.body);

    const int caller = call.caller.account;
    const int other = caller == kept ? givenUp : kept;
    const bool callerIsOneOfTwo = (caller == kept) != (caller == givenUp);
    if (!callerIsOneOfTwo || tables.accounts.OwnerOfSocialId(social.id) != other) {
        throw ApiRefusal(ApiStatus::Forbidden, "forbidden");
    }

    tables.sessions.CloseAll(givenUp);
    call.referee.EndFriendships(givenUp, call.now);
    tables.friends.ForgetRequests(givenUp);
    tables.accounts.Retire(givenUp);
    tables.accounts.Link(kept, social);
    return SignIn(tables, kept);
}

JsonValue SetPushToken(const ApiCall& call) {
    constexpr std::size_t MaxTokenBytes = 4096;
    if (call.body.Has("platform") && !call.body["platform"].IsString()) {
        throw ApiRefusal::BadRequest();
    }
    call.tables.sessions.SetPushToken(call.caller, ShortText(call.body["token"], MaxTokenBytes));
    return JsonObject();
}

JsonValue DeletePushToken(const ApiCall& call) {
    call.tables.sessions.SetPushToken(call.caller, "");
    return JsonObject();
}

JsonValue ListNotifications(const ApiCall& call) {
    NotificationTable& notifications = call.tables.notifications;
    JsonObject reply;
    reply.Add("last", notifications.LastId(call.caller.account));
    if (const auto after = call.request.query.find("after"); after != call.request.query.end()) {
        const auto rows = notifications.After(call.caller.account, ApiCall::RequireId(after->second));
        reply.Add("notifications", JsonArray::Of(rows, [](const NotificationRow& row) {
                      return JsonObject().Add("id", row.id).Add("type", row.type);
                  }));
    }
    return reply;
}

}  // namespace glintfall::Endpoints
