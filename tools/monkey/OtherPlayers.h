// The other accounts on the server, who befriend, challenge and answer the player and each other.
#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Random.h"
#include "monkey/Journal.h"
#include "player/records/UserData.h"
#include "server/ServerApi.h"

namespace glintfall {

class OtherPlayers {
public:
    /// Their profiles are copies of `model` under other names.
    OtherPlayers(ServerApi& server, const UserData& model, const Journal& journal, uint64_t seed);

    /// One of them does one thing. `playerId` is 0 while the player has no account.
    void Act(int playerId);
    /// Gives the player's account the long history from which on versus games are rationed.
    void PlayManyGamesWith(const std::string& playerToken);

private:
    struct Account {
        std::string name;
        int id = 0;
        std::string token;
    };

    void Join(std::string name, const UserData& model);
    void AnswerRequests(const Account& account);
    void PlayOpenGames(const Account& account);
    /// `path` is below "/api/". A refusal reads as null; a failure of the server itself is a finding.
    Json Send(const Account& account, std::string method, std::string_view path, std::string body = "{}");

    ServerApi& _server;
    const Journal& _journal;
    Random _random;
    std::vector<Account> _accounts;
};

}  // namespace glintfall
