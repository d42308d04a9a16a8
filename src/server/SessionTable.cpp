/*
 * Makes random session tokens and finds them again by hash. Opening a session stores the hash and
 * hands out the token; a lookup hashes what it is given and compares that, so a change to `HashOf`
 * would orphan the stored sessions.
 */
#include "server/SessionTable.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace glintfall {
namespace {

using Bytes256 = std::array<unsigned char, 32>;

std::string ToHex(const Bytes256& bytes) {
    // Two digits for each of 32 bytes and the closing zero that libsodium writes: 65 characters,
    // of which 64 reach the string.
    std::array<char, 2 * sizeof(Bytes256) + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

/// A token is 256 random bits, so a fast hash without salt leaves nothing to guess.
std::string HashOf(std::string_view token) {
    Bytes256 hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return ToHex(hash);
}

}  // namespace

SessionTable::SessionTable(ServerDatabase& database) : _database(database) {
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("There is no source of random numbers for tokens");
    }
}

std::string SessionTable::Open(int account) {
    Bytes256 secret{};
    randombytes_buf(secret.data(), secret.size());
    std::string token = ToHex(secret);
    _database.Execute("INSERT INTO sessions (token_hash, account) VALUES (?, ?)", HashOf(token), account);
    return token;
}

std::optional<SessionRow> SessionTable::Find(std::string_view token) {
    const std::string hash = HashOf(token);
    const auto account = _database.SelectNumber("SELECT account FROM sessions WHERE token_hash = ?", hash);
    // The hash goes along in the row, so that `SetPushToken` can address this one session without
    // the token.
    return account ? std::optional(SessionRow{hash, *account}) : std::nullopt;
}

void SessionTable::CloseAll(int account) {
    _database.Execute("DELETE FROM sessions WHERE account = ?", account);
}

void SessionTable::SetPushToken(const SessionRow& session, const std::string& pushToken) {
    _database.Execute("UPDATE sessions SET push_token = ? WHERE token_hash = ?", pushToken,
                      session.tokenHash);
}

}  // namespace glintfall
