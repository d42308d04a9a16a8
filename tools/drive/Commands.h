// The drive tool's commands: a line in, a JSON object out (docs/drive.md). Scripts outside the repository
// depend on them, so add to them but never change them.
#pragma once

#include <string>
#include <string_view>

#include "drive/HeadlessGame.h"

namespace glintfall {

/// The answer has "ok": true, or "ok": false and "error". Only a failure of the game itself throws.
std::string RunCommand(HeadlessGame& game, std::string_view line);

}  // namespace glintfall
