// The player's account on the server in use: its token, and the requests that carry it.
#pragma once

#include <string>
#include <string_view>

#include "online/ServerAddress.h"
#include "online/services/HttpClient.h"

namespace glintfall {

class Player;

/// A token goes only to the server that issued it. When the game is pointed at another server, the account is
/// put aside in the settings store, and taken up again on return.
///
/// A server that refuses a token it has accepted before has forgotten the account (its database was
/// replaced), and the token is lost. One that it has never accepted is not given up: a server that refuses
/// every token would otherwise be handed a new account for each request.
class ServerSession {
public:
    ServerSession(ServerAddress address, Player& player);

    const std::string& ServerUrl() const { return _address.baseUrl; }
    const std::string& Identity() const { return _address.identity; }

    /// Empty while there is no account.
    const std::string& Token() const;
    /// Writes the record and the settings key. The caller saves the record. A new token waits for the
    /// server's first acceptance.
    void SetToken(const std::string& token);
    /// Learns from the status of a reply to a request that carried `authorization`. True if the server has
    /// just refused the account's token, which is then gone from the record and the settings key.
    bool HasLostToken(std::string_view authorization, int status);
    /// Gives the record the settings key's token if it has none.
    void AdoptStoredToken();
    /// Whether the record is a new one that has met an existing account: it replaced a damaged one, or an
    /// older build's token was adopted. Pushing it could wipe the only good copy of the player's progress.
    bool AwaitsFirstFetch() const;

    /// `path` is below the base address. A POST without a body sends "{}".
    HttpRequest CreateRequest(HttpMethod method, std::string_view path, std::string body,
                              double timeout) const;
    HttpRequest CreateRequest(HttpMethod method, std::string_view path, std::string body, double timeout,
                              std::string_view token) const;
    /// A GET without any header.
    HttpRequest CreateAnonymousRequest(std::string_view path, double timeout) const;

private:
    /// Whether the server has accepted the token now in use at least once.
    bool IsConfirmed() const;
    void SetConfirmed(bool confirmed);
    void PutAccountAside(std::string_view server);
    void TakeUpAccount(std::string_view server);

    ServerAddress _address;
    Player& _player;
};

}  // namespace glintfall
