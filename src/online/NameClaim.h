// The name that a new account claims on a server that has forgotten the player's account.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glintfall {

class SettingsStore;

/// When a server forgets an account (its database was replaced), the account that replaces it takes the name
/// the player had, unless another player holds that name there by now. The claim lasts from the loss of the
/// token until the server accepts or refuses the name, which may take several runs, so it is kept in the
/// settings store. It is kept for each server: a player may try another server meanwhile, and the name on one
/// says nothing of the next.
class NameClaim {
public:
    NameClaim(SettingsStore& store, std::string_view server);

    /// An older build kept one claim, for the server that issued the token then in use.
    static void TakeOverSingleKeys(SettingsStore& store, std::string_view issuer);

    /// The server has forgotten the account, which was called `recordName`.
    void TokenDropped(const std::string& recordName);
    /// The name the record takes for the account that the server has just made and called `serverName`.
    /// Starts a claim when the record had another name there.
    std::string AccountMade(const std::string& serverName);
    /// The server has taken a push of the record's own name: the name is the account's.
    void NameAccepted();
    /// The record's name is another player's there. The server's name for the account to fall back on, while
    /// a claim waits; only once.
    std::optional<std::string> NameTaken();
    /// The record has become another account, with a name of its own.
    void AccountChanged();

private:
    SettingsStore& _store;
    /// The name of an account whose token was dropped, until an account replaces it.
    std::string _lostNameKey;
    /// The name that the server gave the new account, while the record claims its own name there.
    std::string _fallbackKey;
};

}  // namespace glintfall
