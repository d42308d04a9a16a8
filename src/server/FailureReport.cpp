#include "server/FailureReport.h"

#include "base/Log.h"

namespace glintfall {
namespace {

constexpr std::int64_t SecondsBetweenLines = 60;

}  // namespace

FailureReport::~FailureReport() {
    SayRepeats();
}

void FailureReport::Failed(std::string_view reason, std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    SayRepeatsOnceDue(now);
    if (reason == _reason) {
        ++_repeats;
        _lastAt = now;
        return;
    }
    SayRepeats();
    Log::Error("The server failed to {}: {}", _action, reason);
    _reason = reason;
    _saidAt = now;
    _lastAt = now;
}

void FailureReport::Passed(std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    SayRepeatsOnceDue(now);
}

void FailureReport::SayRepeatsOnceDue(std::int64_t now) {
    if (_reason.empty() || now - _saidAt < SecondsBetweenLines) {
        return;
    }
    if (_repeats == 0) {
        _reason.clear();
    }
    SayRepeats();
    _saidAt = now;
}

void FailureReport::SayRepeats() {
    if (_repeats > 0) {
        Log::Error("The server failed to {} {} more times in {} s, for the same reason: {}", _action,
                   _repeats, _lastAt - _saidAt, _reason);
    }
    _repeats = 0;
}

}  // namespace glintfall
