// The first version of the server's database, which upgrades are tried on.
#pragma once

#include <filesystem>

namespace glintfall {

/// Takes a database of the present version, which no server has open, back to the first: it had no join
/// times, and did not know which turns an outage cut.
void TakeBackToTheFirstVersion(const std::filesystem::path& database);

}  // namespace glintfall
