/*
 * Passes typed names through `Filter` and then `Tidy`, and checks both the text to send and
 * whether it is long enough.
 */
#include <gtest/gtest.h>

#include "popups/profile/PlayerName.h"

namespace glintfall {
namespace {

TEST(PlayerName, IsFilteredThenTrimmedThenCollapsed) {
    struct Case {
        std::string_view typed;
        std::string_view sent;
        bool longEnough;
    };
    // Leading tabs shrink to one space instead of vanishing, and emoji and broken UTF-8 bytes are
    // dropped. Length is not counted in bytes: "é" takes two and is still too short.
    constexpr Case Cases[] = {
        {"a  b", "a b", true},
        {"  a  ", "a", false},
        {"   ", "", false},
        {"\t\tAnn ", " Ann", true},
        {"Ann\u00A0\u3000 Lee", "Ann Lee", true},
        {"é", "é", false},
        {"Zo\U0001F600ë\xFF\xC3", "Zoë", true},
        {"{0} <b>", "{0} <b>", true},
    };
    for (const auto& [typed, sent, longEnough] : Cases) {
        const std::string name = PlayerName::Tidy(PlayerName::Filter(typed));
        EXPECT_EQ(name, sent);
        EXPECT_EQ(PlayerName::IsLongEnough(name), longEnough) << typed;
    }
}

}  // namespace
}  // namespace glintfall
