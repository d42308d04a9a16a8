/*
 * Takes the place of the log's sink while the object lives and stores each line with its level
 * under a mutex, since lines may come from several threads; the earlier sink returns at
 * destruction.
 */
#include "support/base/LogCapture.h"

#include <algorithm>

namespace glintfall {

LogCapture::LogCapture() {
    _previous = Log::Redirect([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() {
    Log::Redirect(std::move(_previous));
}

std::vector<std::string> LogCapture::Lines(Log::Level lowest) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [level, line] : _lines) {
        if (level >= lowest) {
            lines.push_back(line);
        }
    }
    return lines;
}

bool LogCapture::Contains(std::string_view text) const {
    // Searches Info and above, the default of Lines(); a lower line is not found.
    return std::ranges::any_of(Lines(), [&](const auto& line) { return line.find(text) != line.npos; });
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

}  // namespace glintfall
