// The diagnostic log: plain lines on standard error, from any thread.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace glintfall::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

using Sink = std::function<void(Level, std::string_view)>;
/// Sends the lines to `sink` instead, or to standard error again if it is empty. Returns the previous sink.
Sink Redirect(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Something outside the game went wrong (a server, a device, a stored file), and the game coped.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The game's own code or data is at fault. End-to-end tests fail on any such line.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace glintfall::Log
