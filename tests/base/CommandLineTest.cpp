#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "base/CommandLine.h"

namespace glintfall {
namespace {

TEST(CommandLine, ACheckRefusesAGivenValueInOneLineButLeavesTheDefault) {
    const struct {
        std::vector<const char*> arguments;
        bool runs;
        const char* error;
    } cases[] = {
        {{"program"}, true, ""},
        {{"program", "--value", "good"}, true, ""},
        {{"program", "--value", "bad"}, false, "program: --value: \"bad\" will not do\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.arguments.size());
        std::string value = "bad by default";
        bool ran = false;
        testing::internal::CaptureStderr();
        const int status = CommandLine("program", "Tries a check.")
                               .Option("--value", value, "A checked value")
                               .Check([](const std::string& given) {
                                   if (given != "good") {
                                       throw std::invalid_argument('"' + given + "\" will not do");
                                   }
                               })
                               .Run(static_cast<int>(each.arguments.size()), each.arguments.data(), [&] {
                                   ran = true;
                                   return 0;
                               });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), each.error);
        EXPECT_EQ(ran, each.runs);
        EXPECT_EQ(status != 0, !each.runs);
    }
}

TEST(CommandLine, AnOptionalNumberIsEmptyUnlessGiven) {
    const struct {
        std::vector<const char*> arguments;
        std::optional<uint64_t> value;
    } cases[] = {
        {{"program"}, std::nullopt},
        {{"program", "--seed", "0"}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.arguments.size());
        std::optional<uint64_t> value;
        const int status =
            CommandLine("program", "Takes a seed.")
                .Option("--seed", value, "A seed")
                .Run(static_cast<int>(each.arguments.size()), each.arguments.data(), [] { return 0; });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(value, each.value);
    }
}

}  // namespace
}  // namespace glintfall
