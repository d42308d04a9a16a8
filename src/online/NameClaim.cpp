/*
 * Remembers, under keys of one server, the name of a forgotten account and the name the server
 * gave its replacement. TokenDropped stores the first, AccountMade consumes it and may store the
 * second, and NameAccepted or NameTaken then deletes the second. An empty stored string counts as
 * no name.
 */
#include "online/NameClaim.h"

#include <fmt/core.h>

#include "base/SettingsStore.h"

namespace glintfall {
namespace {

constexpr std::string_view LostNameKey = "lostAccountName";
constexpr std::string_view FallbackKey = "nameClaimFallback";

std::string KeyOf(std::string_view key, std::string_view server) {
    return fmt::format("{} {}", key, server);
}

}  // namespace

NameClaim::NameClaim(SettingsStore& store, std::string_view server)
    : _store(store), _lostNameKey(KeyOf(LostNameKey, server)), _fallbackKey(KeyOf(FallbackKey, server)) {}

void NameClaim::TakeOverSingleKeys(SettingsStore& store, std::string_view issuer) {
    for (const std::string_view key : {LostNameKey, FallbackKey}) {
        // Without this check a missing single key would overwrite the issuer's own entry with
        // whatever GetString gives for it.
        if (store.HasKey(key)) {
            store.SetString(KeyOf(key, issuer), store.GetString(key));
            store.DeleteKey(key);
        }
    }
}

void NameClaim::TokenDropped(const std::string& recordName) {
    _store.SetString(_lostNameKey, recordName);
    // A claim of the forgotten account's is over: the next account claims the name afresh.
    _store.DeleteKey(_fallbackKey);
}

std::string NameClaim::AccountMade(const std::string& serverName) {
    const std::string lostName = _store.GetString(_lostNameKey);
    _store.DeleteKey(_lostNameKey);
    if (lostName.empty() || lostName == serverName) {
        _store.DeleteKey(_fallbackKey);
        return serverName;
    }
    // With a lost "Ann" and a server name "Guest5", "Guest5" is stored and "Ann" returned.
    _store.SetString(_fallbackKey, serverName);
    return lostName;
}

void NameClaim::NameAccepted() {
    _store.DeleteKey(_fallbackKey);
}

std::optional<std::string> NameClaim::NameTaken() {
    std::string fallback = _store.GetString(_fallbackKey);
    // Deleted as it is read, so a second refusal finds no fallback.
    _store.DeleteKey(_fallbackKey);
    return fallback.empty() ? std::nullopt : std::optional(std::move(fallback));
}

void NameClaim::AccountChanged() {
    _store.DeleteKey(_lostNameKey);
    _store.DeleteKey(_fallbackKey);
}

}  // namespace glintfall
