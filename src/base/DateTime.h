// Calendar times and durations, in the 100-nanosecond ticks in which the game stores them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glintfall {

struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(int64_t seconds) { return {seconds * TicksPerSecond}; }
    static constexpr TimeSpan FromMinutes(int64_t minutes) { return {minutes * TicksPerMinute}; }
    static constexpr TimeSpan FromHours(int64_t hours) { return {hours * TicksPerHour}; }
    static constexpr TimeSpan FromDays(int64_t days) { return {days * TicksPerDay}; }

    /// The whole length in one unit, cut toward zero.
    constexpr int64_t TotalSeconds() const { return ticks / TicksPerSecond; }
    constexpr int64_t TotalMinutes() const { return ticks / TicksPerMinute; }
    constexpr int64_t TotalHours() const { return ticks / TicksPerHour; }
    constexpr int64_t TotalDays() const { return ticks / TicksPerDay; }

    /// The fields as a clock would show them: 30 hours have `Hours()` 6.
    constexpr int Hours() const { return static_cast<int>(TotalHours() % 24); }
    constexpr int Minutes() const { return static_cast<int>(TotalMinutes() % 60); }
    constexpr int Seconds() const { return static_cast<int>(TotalSeconds() % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// A date and time of day from year 1 to 9999, without a zone; local unless a name says otherwise. The
/// default is the earliest date. Arithmetic stops at the ends of the range.
class DateTime {
public:
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    constexpr DateTime() = default;
    /// Ticks since 0001-01-01 00:00.
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> FromFields(const Fields& fields);
    /// Reads "2026-03-02" or "2026-03-02T12:00:00" (also with a blank for the T). A fraction and a zone may
    /// follow; they are accepted and not applied.
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    int64_t UnixSeconds() const;
    Fields ToFields() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    int Hour() const { return TimeSpan{_ticks}.Hours(); }
    /// "2026-03-02T12:00:00"
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.ticks); }
    constexpr TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace glintfall
