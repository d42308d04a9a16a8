// The profile record: the player's profile and the session token, stored under "userInfo".
#pragma once

#include <string>
#include <string_view>

#include "player/records/UserData.h"

namespace glintfall {

struct TokenData {
    /// Empty until the server has created the user.
    std::string Token;

    GLINTFALL_RECORD(Token)
    bool operator==(const TokenData&) const = default;

    /// Reads the "token" object of a reply, or throws `JsonError`.
    static TokenData CreateFromJson(const Json& json) { return {json["Token"].AsString()}; }
};

struct UserInfo {
    UserData user;
    TokenData token;

    GLINTFALL_RECORD(user, token)
    bool operator==(const UserInfo&) const = default;

    /// Reads the stored form. Throws `JsonError`, also for a record without a user or its extra data.
    static UserInfo CreateFromJson(std::string_view text);
    void LoadWithOverwrite(std::string_view text);
    /// Stamps `userUpdatedAt`, stores the whole record and returns its text.
    std::string SaveToString(Globals& globals);
};

}  // namespace glintfall
