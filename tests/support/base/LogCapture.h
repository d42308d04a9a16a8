// Keeps the log lines written while it lives, instead of printing them.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

namespace glintfall {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines of that level and above.
    std::vector<std::string> Lines(Log::Level lowest = Log::Level::Info) const;
    std::vector<std::string> Errors() const { return Lines(Log::Level::Error); }
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Log::Level, std::string>> _lines;
    Log::Sink _previous;
};

}  // namespace glintfall
