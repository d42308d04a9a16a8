/*
 * Hands each line, under one mutex, either to the sink set by Redirect or to a logger on standard
 * error. Mutex, sink and logger share one static object built on first use, so code that runs
 * before main can log too.
 */
#include "base/Log.h"

#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace glintfall::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("%H:%M:%S.%e %l: %v"); }

    std::mutex mutex;
    Sink redirected;
    // The _st sink does no locking of its own; the mutex above serialises it.
    spdlog::logger logger{"glintfall", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    // Held while the sink runs, so a sink must not call Write or Redirect itself.
    const std::scoped_lock lock(output.mutex);
    if (output.redirected) {
        output.redirected(level, line);
    } else {
        output.logger.log(ToSpdlog(level), spdlog::string_view_t(line));
    }
}

Sink Redirect(Sink sink) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    return std::exchange(output.redirected, std::move(sink));
}

}  // namespace glintfall::Log
