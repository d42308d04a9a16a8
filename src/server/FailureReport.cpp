/*
 * Holds one entry per reason in a map under one mutex, so the map keeps only reasons that came up
 * lately. Both public calls first settle the entries whose time is up; `Failed` then either counts
 * a repeat or logs a new reason.
 */
#include "server/FailureReport.h"

#include "base/Log.h"

namespace glintfall {
namespace {

constexpr std::int64_t SecondsBetweenLines = 60;

}  // namespace

// Takes no lock, so no other thread may still be calling.
FailureReport::~FailureReport() {
    for (auto& [reason, count] : _counts) {
        SayRepeats(reason, count);
    }
}

void FailureReport::Failed(std::string_view reason, std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    // Comes before the lookup because it may erase this very reason, which is then logged as new.
    SayRepeatsOnceDue(now);
    if (const auto counted = _counts.find(reason); counted != _counts.end()) {
        ++counted->second.repeats;
        counted->second.lastAt = now;
        return;
    }
    Log::Error("The server failed to {}: {}", _action, reason);
    _counts.emplace(reason, Count{.saidAt = now, .lastAt = now});
}

void FailureReport::Passed(std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    SayRepeatsOnceDue(now);
}

void FailureReport::SayRepeatsOnceDue(std::int64_t now) {
    for (auto each = _counts.begin(); each != _counts.end();) {
        auto& [reason, count] = *each;
        if (now - count.saidAt < SecondsBetweenLines) {
            ++each;
        } else if (count.repeats == 0) {
            each = _counts.erase(each);
        } else {
            SayRepeats(reason, count);
            // Starts the next window. Said at 0 with repeats at 10 and 50, a call at 60 logs 2
            // repeats in 50 s; with none after that, a call at 120 erases the entry.
            count.saidAt = now;
            ++each;
        }
    }
}

void FailureReport::SayRepeats(const std::string& reason, Count& count) const {
    if (count.repeats > 0) {
        Log::Error("The server failed to {} {} more times in {} s, for the same reason: {}", _action,
                   count.repeats, count.lastAt - count.saidAt, reason);
    }
    count.repeats = 0;
}

}  // namespace glintfall
