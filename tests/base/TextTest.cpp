/*
 * Checks that placeholders are filled in a single pass and that malformed UTF-8 is removed without
 * harming the text around it.
 */
#include <gtest/gtest.h>

#include "base/Text.h"

namespace glintfall {
namespace {

TEST(Text, PlaceholdersAreFilledOnceAndStrayBracesStay) {
    EXPECT_EQ(FormatText("{1}h {0}m {0}", 5, 2), "2h 5m 5");
    EXPECT_EQ(FormatText("{0} and {1}", "{1}", "x"), "{1} and x");
    EXPECT_EQ(FormatText("{ {} {2} {-1} {{0}} {", "a"), "{ {} {2} {-1} {a} {");
}

TEST(Text, InvalidUtf8IsDropped) {
    const std::pair<const char*, const char*> cases[] = {
        {"aя한😀", "aя한😀"},
        {"cut\xE2\x82", "cut"},
        {"\xC0\xAFoverlong", "overlong"},
        {"\xED\xA0\x80surrogate", "surrogate"},
        {"\xF4\x90\x80\x80too high", "too high"},
        {"\x80\xFFx\xC3y", "xy"},
    };
    for (const auto& [text, expected] : cases) {
        // In the last case the lead byte C3 goes, but the y after it is kept, as it is valid
        // alone.
        EXPECT_EQ(DropInvalidUtf8(text), expected);
    }
}

}  // namespace
}  // namespace glintfall
