// A database of the second version, as its server left it: a turn was under way when it stopped.
#pragma once

#include <filesystem>

#include "server/ServerDatabase.h"

namespace glintfall {

/// Basil opened a random game, Amber joined it, and Basil posted 40 as Amber started her level at
/// `SecondVersion::TurnStartedAt`. The server stopped two minutes later, came back an hour after that, and
/// served a minute, in which Basil pushed his profile; then it was stopped for the upgrade.
struct SecondVersion {
    static constexpr ServerTime TurnStartedAt = 1'800'000'000;
    static constexpr ServerTime LastServedAt = TurnStartedAt + 63 * 60;
    static constexpr const char* AmbersToken = "amber-kept-token";
    static constexpr const char* BasilsToken = "basil-kept-token";
    static constexpr int Amber = 1;
    static constexpr int Basil = 2;
    static constexpr int Game = 1;

    /// Writes it to the missing file.
    static void MakeAt(const std::filesystem::path& database);
};

}  // namespace glintfall
