// Tells the host of a failure that comes back time after time in a line now and then, not in a line each
// time: on a full disk that would be thousands of lines a second.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace glintfall {

/// A failure is said when it first comes. Its repeats, in the same words, are counted and said in one line
/// once a minute of the server's clock has passed since, and when the server stops. A failure that has not
/// come back within that minute is said anew when it does. Each reason is counted apart, so that two that
/// take turns are said as seldom as one.
class FailureReport {
public:
    /// What failed, as in "The server failed to answer a request".
    explicit FailureReport(std::string action) : _action(std::move(action)) {}
    FailureReport(const FailureReport&) = delete;
    FailureReport& operator=(const FailureReport&) = delete;
    ~FailureReport();

    /// Thread-safe, as is `Passed`. `now` is in seconds.
    void Failed(std::string_view reason, std::int64_t now);
    /// Says the repeats whose minute is over, so that the count comes also when the failures stop.
    void Passed(std::int64_t now);

private:
    struct Count {
        std::int64_t saidAt = 0;
        std::int64_t lastAt = 0;
        int repeats = 0;
    };

    void SayRepeatsOnceDue(std::int64_t now);
    void SayRepeats(const std::string& reason, Count& count) const;

    const std::string _action;
    std::mutex _mutex;
    /// By reason, while said within the last minute.
    std::map<std::string, Count, std::less<>> _counts;
};

}  // namespace glintfall
