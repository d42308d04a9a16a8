/*
 * Prints the record of a run and stands in as the game's log sink until it is destroyed. The sink
 * only remembers the first error, and CheckLog throws it later, outside the logging call.
 */
#include "monkey/Journal.h"

#include <cstdio>

namespace glintfall {

Journal::Journal() {
    // The sink captures this, so the journal must stay where it was built.
    _previousSink = Log::Redirect([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && _firstError.empty()) {
            _firstError = line;
        }
        if (level != Log::Level::Info) {
            Note("  log: {:.160}", line);
        }
    });
}

Journal::~Journal() {
    Log::Redirect(std::move(_previousSink));
}

void Journal::Reached(std::string_view what) const {
    fmt::print("{}{}\n", ReachedMark, what);
    std::fflush(stdout);
}

void Journal::CheckLog() const {
    if (!_firstError.empty()) {
        throw Finding("the game logged an error: {}", _firstError);
    }
}

void Journal::Write(std::string_view line) const {
    fmt::print("[{:7.2f}] {}\n", _seconds, line);
    std::fflush(stdout);
}

}  // namespace glintfall
