// Reads the game server's replies, which may hold anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Log.h"
#include "online/RequestQueue.h"
#include "player/records/ServerReplies.h"
#include "player/records/UserInfo.h"

namespace glintfall {

/// The first element or member of the value under `key`, as text; empty if there is none.
std::string GetValueFromJsonResponce(std::string_view text, std::string_view key);
/// The code under "short", which the screens show as a term; empty if there is none.
std::string GetShortMessageFromError(std::string_view text);

/// The code of a refusal in the server's own words: a 4xx reply whose body is a JSON object with a "short"
/// text. Empty for any other reply, such as a page of a network in between.
std::string ServerRefusal(const HttpResponse& response);

/// These throw `JsonError` for any other type, null included.
Json ExpectObject(const Json& json);
Json ParseObjectReply(std::string_view body);
std::vector<Json> ParseArrayReply(std::string_view body);

/// The "token" of an account reply. Throws `JsonError` unless it is one that a header can carry.
TokenData ReadToken(const Json& reply);
RandomOpponentGameData RandomOpponentDataGame(const Json& game);

/// Appends `read(element)` for each element of an array reply. False at the first that cannot be read.
template <class T>
bool AppendElements(std::string_view body, std::vector<T>& list, auto read) {
    try {
        for (const Json& element : ParseArrayReply(body)) {
            list.push_back(read(ExpectObject(element)));
        }
        return true;
    } catch (const JsonError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

/// Gives the body of a successful reply to `onSuccess`, and any other reply to `onFailure`.
ReplyHandler OnBody(std::function<void(const std::string&)> onSuccess, ReplyHandler onFailure);

/// Gives `read(body)` to `onSuccess`. When `read` throws `JsonError` the request has failed.
ReplyHandler OnRead(auto read, auto onSuccess, ReplyHandler onFailure) {
    const auto readBody = [=](const std::string& body) {
        std::optional<decltype(read(body))> value;
        try {
            value = read(body);
        } catch (const JsonError& error) {
            Log::Warning("{}", error.what());
            onFailure({.error = error.what()});
            return;
        }
        onSuccess(*std::move(value));
    };
    return OnBody(readBody, onFailure);
}

/// Gives the "errors" of a reply that has some to `onRefused`, and any other reply to `otherwise`.
ReplyHandler UnlessRefused(ErrorHandler onRefused, ReplyHandler otherwise);

/// What `onError` is told of a failed request: the transfer's error text, the "short" code, or the body.
ReplyHandler ReportError(ErrorHandler onError);
ReplyHandler ReportShort(ErrorHandler onError);
ReplyHandler ReportBody(ErrorHandler onError);

/// A handler that raises the event, with the handler's argument if the event takes one.
template <class... Args>
auto Raising(Event<Args...>& event) {
    return [&event]([[maybe_unused]] const auto& argument) {
        if constexpr (sizeof...(Args) == 0) {
            event.Raise();
        } else {
            event.Raise(argument);
        }
    };
}

}  // namespace glintfall
