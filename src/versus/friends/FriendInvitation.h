// Asks another player to be friends: the question, the request and its outcome.
#pragma once

#include <functional>
#include <string>

#include "base/Owner.h"

namespace glintfall {

class Dialogs;
class NetworkController;
class Player;
class Translator;

class FriendInvitation final : public Owner {
public:
    struct Services {
        const Dialogs& dialogs;
        const Translator& terms;
        NetworkController& networkController;
        const Player& player;
    };

    /// Telling the player of success is left to `onSent`.
    FriendInvitation(const Services& services, std::function<void()> onSent)
        : _services(services), _onSent(std::move(onSent)) {}

    void Ask(int userId, const std::string& username);

private:
    void SendFriendRequest(int userId);
    void EndRequest();

    Services _services;
    std::function<void()> _onSent;
    Scope _request;
};

}  // namespace glintfall
