// The drive tool's commands: a line in, a JSON object out (docs/drive.md). Scripts outside the repository
// depend on them, so add to them but never change them.
#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "drive/HeadlessGame.h"

namespace glintfall {

/// The answer has "ok": true, or "ok": false and "error". Only a failure of the game itself throws.
std::string RunCommand(HeadlessGame& game, std::string_view line);
/// Commands parted by ";" or a new line, for programs that need each to succeed. Gives the answer of the
/// last, and throws `JsonError` at the first that fails, with what the screen showed then.
Json RunScript(HeadlessGame& game, std::string_view script);

}  // namespace glintfall
