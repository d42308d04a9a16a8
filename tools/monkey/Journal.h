// The record of one run, on standard output. Each line is written at once, so that it survives a crash.
#pragma once

#include <stdexcept>
#include <string>

#include "base/Log.h"

namespace glintfall {

/// The game broke one of the monkey's rules.
class Finding : public std::runtime_error {
public:
    template <class... Args>
    explicit Finding(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// It also takes the game's log for as long as it lives.
class Journal {
public:
    /// Opens a line that names something for the summary.
    static constexpr std::string_view ReachedMark = "reached ";

    /// Whether a line is one of `Note`'s, and not a sanitizer's.
    static bool IsEntry(std::string_view line) { return line.starts_with('['); }

    Journal();
    ~Journal();

    /// The game time of the run, over all restarts.
    double Seconds() const { return _seconds; }
    void CountFrame(double seconds) { _seconds += seconds; }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) const {
        Write(fmt::format(format, std::forward<Args>(args)...));
    }
    void Reached(std::string_view what) const;

    /// Throws a `Finding` if the game has logged an error.
    void CheckLog() const;

private:
    void Write(std::string_view line) const;

    double _seconds = 0;
    std::string _firstError;
    Log::Sink _previousSink;
};

}  // namespace glintfall
