// The tokens by which devices prove their account. Only a token's hash is ever stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/ServerDatabase.h"

namespace glintfall {

struct SessionRow {
    std::string tokenHash;
    int account = 0;
};

class SessionTable {
public:
    explicit SessionTable(ServerDatabase& database);

    /// Returns the new token, which cannot be had again.
    std::string Open(int account);
    std::optional<SessionRow> Find(std::string_view token);
    void CloseAll(int account);

    /// An empty token takes the registration back.
    void SetPushToken(const SessionRow& session, const std::string& pushToken);

private:
    ServerDatabase& _database;
};

}  // namespace glintfall
