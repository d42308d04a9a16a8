// Reads a game server's database beside the server that may be running on it.
#pragma once

#include <filesystem>

namespace glintfall {

/// Retired ones included: each is an account that somebody made.
int CountAccounts(const std::filesystem::path& database);

}  // namespace glintfall
