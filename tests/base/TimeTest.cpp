/*
 * Checks the parsing of ISO dates and the packing of local times into integers that keep their
 * moment in UTC.
 */
#include <gtest/gtest.h>

#include "base/VirtualClock.h"

namespace glintfall {
namespace {

TEST(DateTime, ReadsIsoTextsAndRefusesImpossibleOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00"},
        {"2026-03-02 12:30:45", "2026-03-02T12:30:45"},
        {"9999-12-31T23:59:59.123+01:00", "9999-12-31T23:59:59"},
        {"2026-02-29", "none"},
        {"2026-03-02T24:00:00", "none"},
        {"2026-03-02T12:00:00 pm", "none"},
        {"0000-01-01", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = DateTime::ParseIso(text);
        // Fraction and offset are read but not applied: 23:59:59.123+01:00 comes back as 23:59:59.
        EXPECT_EQ(time ? time->ToIso() : "none", expected) << text;
    }
    EXPECT_EQ(DateTime::ParseIso("2000-01-01")->Ticks(), 630'822'816'000'000'000);
}

TEST(Clock, APackedDateKeepsItsMomentAcrossAZoneChange) {
    VirtualClock clock;
    clock.ChangeUtcOffset(TimeSpan::FromHours(1));
    const DateTime stored = clock.Now();
    const int64_t packed = clock.Pack(stored + TimeSpan::FromDays(2));
    // Packed values are UTC ticks counted up from INT64_MIN.
    EXPECT_EQ(packed, INT64_MIN + (clock.UtcNow() + TimeSpan::FromDays(2)).Ticks());

    clock.Jump(TimeSpan::FromDays(1));
    clock.ChangeUtcOffset(TimeSpan::FromHours(2));
    // The two days give 48 hours and the zone's move from +1 to +2 adds one; the clock's jump
    // plays no part.
    EXPECT_EQ(clock.Unpack(packed) - stored, TimeSpan::FromHours(49));
    EXPECT_EQ(clock.Unpack(clock.Pack(DateTime())), DateTime());  // before year 1 in UTC
    // Plain ticks, not packed, come back as they stand.
    EXPECT_EQ(clock.Unpack(stored.Ticks()), stored);
}

}  // namespace
}  // namespace glintfall
