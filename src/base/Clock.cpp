#include "base/Clock.h"

namespace glintfall {
namespace {

constexpr uint64_t LocalBit = uint64_t{1} << 63;
constexpr int64_t TicksCeiling = int64_t{1} << 62;

}  // namespace

int64_t Clock::Pack(DateTime local) const {
    // The offset is a function of UTC, which is what we are looking for; a first guess comes close enough.
    const TimeSpan offset = UtcOffsetAt(local - UtcOffsetAt(local));
    int64_t ticks = local.Ticks() - offset.ticks;
    if (ticks < 0) {
        ticks += TicksCeiling;
    }
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | LocalBit);
}

DateTime Clock::Unpack(int64_t packed) const {
    int64_t ticks = packed & (TicksCeiling - 1);
    if ((static_cast<uint64_t>(packed) & LocalBit) == 0) {
        return DateTime::FromTicks(ticks);
    }
    if (ticks > TicksCeiling - TimeSpan::TicksPerDay) {
        ticks -= TicksCeiling;
    }
    return DateTime::FromTicks(ticks + UtcOffsetAt(DateTime::FromTicks(ticks)).ticks);
}

}  // namespace glintfall
