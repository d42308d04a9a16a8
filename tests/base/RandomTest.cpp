/*
 * Checks that seed 0 gives a fixed sequence and that integer ranges are even and leave out their
 * end.
 */
#include <climits>
#include <map>

#include <gtest/gtest.h>

#include "base/Random.h"

namespace glintfall {
namespace {

TEST(Random, TheSequenceOfASeedNeverChanges) {
    Random random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4);
}

TEST(Random, AnIntegerRangeIsEvenAndLeavesOutItsEnd) {
    Random random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 30'000; ++i) {
        ++counts[random.Range(-1, 2)];
    }
    EXPECT_EQ(counts.size(), 3U);
    for (const int value : {-1, 0, 1}) {
        EXPECT_NEAR(counts[value], 10'000, 300);
    }
    EXPECT_EQ(random.Range(4, 4), 4);
    // The width of this range is 4294967295, which does not fit in an int, so the subtraction must
    // not overflow.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace glintfall
