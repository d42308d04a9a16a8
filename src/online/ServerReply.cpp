/*
 * Turns reply bodies into texts and records, and builds the handlers that do so. The parsing
 * functions throw `JsonError` on an unexpected type, while those that look for an error text catch
 * it and give an empty string. The handlers nest: `OnBody` splits success from failure,
 * `UnlessRefused` looks for errors inside a successful reply, and the `Report` functions choose
 * what the error handler is told.
 */
#include "online/ServerReply.h"

#include <algorithm>

namespace glintfall {
namespace {

/// Absent unless `text` is an object with that key.
Json FindMember(std::string_view text, std::string_view key) {
    // An empty body is no news after a failed transfer, so it returns before the parser can cause
    // a warning.
    if (text.empty() || key.empty()) {
        return {};
    }
    try {
        return ParseObjectReply(text)[key];
    } catch (const JsonError& error) {
        Log::Warning("{}", error.what());
        return {};
    }
}

// `Dump` would keep a string's quotes, so strings are read directly; a number such as 12 becomes
// "12".
std::string AsText(const Json& json) {
    return json.IsNull() || json.IsString() ? json.StringOr("") : json.Dump();
}

}  // namespace

// An array `["taken", "short"]` gives "taken". An object gives its first key and that member's
// JSON, joined by ": ". A bare string, a number or null gives an empty text.
std::string GetValueFromJsonResponce(std::string_view text, std::string_view key) {
    const Json value = FindMember(text, key);
    if (value.IsArray()) {
        const auto items = value.Items();
        return items.empty() ? "" : AsText(items.front());
    }
    if (value.IsObject()) {
        const auto members = value.Members();
        return members.empty() ? "" : JsonValue(members[0].first).Text() + ": " + members[0].second.Dump();
    }
    return "";
}

std::string GetShortMessageFromError(std::string_view text) {
    return AsText(FindMember(text, "short"));
}

// Stricter than `GetShortMessageFromError`: status 401 with `{"short": "unauthorized"}` gives
// "unauthorized", but the same body with 503 gives nothing, and so does a code that is a number.
// An unreadable body is not logged.
std::string ServerRefusal(const HttpResponse& response) {
    constexpr int FirstClientError = 400;
    constexpr int FirstServerError = 500;
    if (response.status < FirstClientError || response.status >= FirstServerError) {
        return "";
    }
    try {
        const Json code = ParseObjectReply(response.body)["short"];
        return code.IsString() ? code.AsString() : "";
    } catch (const JsonError&) {
        return "";
    }
}

Json ExpectObject(const Json& json) {
    if (!json.IsObject()) {
        json.Fail("expected an object");
    }
    return json;
}

Json ParseObjectReply(std::string_view body) {
    return ExpectObject(Json::Parse(body, "the reply"));
}

std::vector<Json> ParseArrayReply(std::string_view body) {
    const Json json = Json::Parse(body, "the reply");
    if (!json.IsArray()) {
        json.Fail("expected an array");
    }
    return json.Items();
}

TokenData ReadToken(const Json& reply) {
    TokenData token = TokenData::CreateFromJson(reply["token"]);
    // A control character such as a line break would break the header line. The bytes are compared
    // as unsigned, since with a signed `char` those from 0x80 up would be negative and count as
    // below a space.
    if (token.Token.empty() || std::ranges::any_of(token.Token, [](unsigned char c) { return c < ' '; })) {
        reply["token"].Fail("not a token");
    }
    return token;
}

// The creator always fills the `player` fields, whichever side the local player is on. Scores and
// win counts become text, so 1200 turns into "1200".
RandomOpponentGameData RandomOpponentDataGame(const Json& game) {
    const auto read = ReadRecord<RandomOpponentResponse>(game);
    return {.gameId = read.id,
            .playerName = read.creator.username,
            .playerPoints = std::to_string(read.creator.score),
            .playerWon = std::to_string(read.creator.gamesWonCount),
            .playerRank = read.creator.level,
            .playerBestRank = read.creator.topLevel,
            .playerAvatar = read.creator.avatar,
            .playerFBId = read.creator.facebookId,
            .opponetName = read.opponent.username,
            .opponentPoints = std::to_string(read.opponent.score),
            .opponentWon = std::to_string(read.opponent.gamesWonCount),
            .opponentRank = read.opponent.level,
            .opponentBestRank = read.opponent.topLevel,
            .opponentAvatar = read.opponent.avatar,
            .opponentFBId = read.opponent.facebookId,
            .mapId = read.mapId,
            .levelId = read.levelId,
            .type = read.type,
            .stateCreator = read.stateCreator,
            .stateOpponent = read.stateOpponent,
            .opponentId = read.opponentId,
            .creatorId = read.creatorId,
            .scoreOpponent = read.scoreOpponent,
            .scoreCreator = read.scoreCreator,
            .fromFriendRequest = read.fromFriendRequest};
}

ReplyHandler OnBody(std::function<void(const std::string&)> onSuccess, ReplyHandler onFailure) {
    return
        [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const HttpResponse& response) {
            if (response.Failed()) {
                onFailure(response);
            } else {
                onSuccess(response.body);
            }
        };
}

ReplyHandler UnlessRefused(ErrorHandler onRefused, ReplyHandler otherwise) {
    return [onRefused = std::move(onRefused),
            otherwise = std::move(otherwise)](const HttpResponse& response) {
        // A failed reply is not searched and goes to `otherwise`, as does one whose "errors" list
        // is empty.
        const std::string errors = response.Failed() ? "" : GetValueFromJsonResponce(response.body, "errors");
        if (errors.empty()) {
            otherwise(response);
        } else {
            onRefused(errors);
        }
    };
}

ReplyHandler ReportError(ErrorHandler onError) {
    return [onError = std::move(onError)](const HttpResponse& response) { onError(response.error); };
}

ReplyHandler ReportShort(ErrorHandler onError) {
    return [onError = std::move(onError)](const HttpResponse& response) {
        // The body may be empty here, as after a failed read in `OnRead`; the text is then empty
        // too.
        onError(GetShortMessageFromError(response.body));
    };
}

ReplyHandler ReportBody(ErrorHandler onError) {
    return [onError = std::move(onError)](const HttpResponse& response) { onError(response.body); };
}

}  // namespace glintfall
