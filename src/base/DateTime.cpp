/*
 * Converts between a tick count from 0001-01-01, Unix seconds, calendar fields and ISO text. The
 * tick count is the only state, and every path that sets it ends in `FromTicks`, which keeps it
 * between 0 and `MaxTicks`; the divisions below count on it never being negative. `std::chrono`
 * does the calendar work, counting days from 1970, so a constant day offset joins the two scales.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

namespace glintfall {
namespace {

constexpr int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
constexpr int64_t DaysBeforeYear10000 = 3'652'059;
constexpr int64_t MaxTicks = DaysBeforeYear10000 * TimeSpan::TicksPerDay - 1;

/// Whether `text` starts like `shape`, in which '0' stands for any digit.
bool StartsWithShape(std::string_view text, std::string_view shape) {
    // The size test comes first, so `std::equal` cannot read past the end of a shorter text.
    return text.size() >= shape.size() &&
           std::equal(shape.begin(), shape.end(), text.begin(), [](char wanted, char found) {
               return wanted == '0' ? found >= '0' && found <= '9' : wanted == found;
           });
}

int Number(std::string_view digits) {
    int number = 0;
    for (const char digit : digits) {
        number = number * 10 + (digit - '0');
    }
    return number;
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    time._ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
    return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return FromTicks(UnixEpochTicks + TimeSpan::FromSeconds(seconds).ticks);
}

std::optional<DateTime> DateTime::FromFields(const Fields& fields) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Ranges are checked before the chrono types are built, because those hold a month or day in a
    // narrow type where 257 could pass for 1.
    if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
        !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(fields.year) / fields.month / fields.day;
    // Catches a day its month lacks, such as 2026-02-30.
    if (!date.ok()) {
        return std::nullopt;
    }
    // The day count is negative before 1970; the first day of year 1 gives -719162, which leads
    // back to tick 0.
    return FromUnixSeconds(0) + TimeSpan::FromDays(std::chrono::sys_days(date).time_since_epoch().count()) +
           TimeSpan::FromHours(fields.hour) + TimeSpan::FromMinutes(fields.minute) +
           TimeSpan::FromSeconds(fields.second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    constexpr std::string_view DateShape = "0000-00-00";
    constexpr std::string_view TimeShape = "T00:00:00";
    if (!StartsWithShape(text, DateShape)) {
        return std::nullopt;
    }
    Fields fields{Number(text.substr(0, 4)), Number(text.substr(5, 2)), Number(text.substr(8, 2))};
    const std::string_view time = text.substr(DateShape.size());
    if (!time.empty()) {
        // Past the seconds only the characters are checked: "T12:00:00.5+02:00" passes and gives
        // 12:00:00.
        if ((!StartsWithShape(time, TimeShape) && !StartsWithShape(time, " 00:00:00")) ||
            time.find_first_not_of("0123456789.,:+-Z", TimeShape.size()) != std::string_view::npos) {
            return std::nullopt;
        }
        fields.hour = Number(time.substr(1, 2));
        fields.minute = Number(time.substr(4, 2));
        fields.second = Number(time.substr(7, 2));
    }
    return FromFields(fields);
}

int64_t DateTime::UnixSeconds() const {
    // Cut toward zero, so half a second before 1970 gives 0, not -1.
    return TimeSpan{_ticks - UnixEpochTicks}.TotalSeconds();
}

DateTime::Fields DateTime::ToFields() const {
    const TimeSpan sinceStart{_ticks};
    // Dividing before subtracting rounds down for dates before 1970 too, since the ticks are
    // counted from year 1.
    const std::chrono::days sinceEpoch(sinceStart.TotalDays() - DaysBeforeUnixEpoch);
    const std::chrono::year_month_day date{std::chrono::sys_days(sinceEpoch)};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = sinceStart.Hours(),
            .minute = sinceStart.Minutes(),
            .second = sinceStart.Seconds()};
}

DateTime DateTime::Date() const {
    return FromTicks(_ticks - _ticks % TimeSpan::TicksPerDay);
}

std::string DateTime::ToIso() const {
    const Fields fields = ToFields();
    // The padding keeps year 1 as "0001", the shape `ParseIso` reads.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", fields.year, fields.month, fields.day,
                       fields.hour, fields.minute, fields.second);
}

}  // namespace glintfall
