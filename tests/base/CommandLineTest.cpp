/*
 * Tests the command line parser by running it on argument arrays and watching three things
 * together: the text on stderr, whether the action ran, and whether the status is zero. A refused
 * value must give a one-line message and a nonzero status, and the action must not run. Options
 * write into the variables bound to them, which the number tests read afterwards.
 */
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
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
        // This default would itself fail the check, so the case without arguments shows that a
        // value is checked just when it is given.
        std::string value = "bad by default";
        bool ran = false;
        // GoogleTest allows one stderr capture at a time, so each pass must end its own with
        // GetCapturedStderr before the next begins.
        testing::internal::CaptureStderr();
        const int status = CommandLine("program", "Tries a check.")
                               .Option("--value", value, "A checked value")
                               .Check([](const std::string& given) {
                                   if (given != "good") {
                                       // The exception's text becomes the end of the error line,
                                       // after the program's and the option's names.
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

TEST(CommandLine, ANumberIsPlainDecimalDigitsWithinItsTypeAndRange) {
    // This is 2^64 - 1. The table also tries the number one higher, which must be refused and not
    // wrap round to 0, and "010", which is ten and not octal eight.
    constexpr const char* Largest = "18446744073709551615";
    const struct {
        const char* option;
        const char* given;
        /// Empty if the value is refused.
        std::optional<uint64_t> read;
    } cases[] = {
        {"--seed", "0", 0},
        {"--seed", "010", 10},
        {"--seed", Largest, std::numeric_limits<uint64_t>::max()},
        {"--seed", "18446744073709551616", std::nullopt},
        {"--seed", "99999999999999999999", std::nullopt},
        {"--seed", "-1", std::nullopt},
        {"--seed", "+7", std::nullopt},
        {"--seed", "0x10", std::nullopt},
        {"--seed", " 7", std::nullopt},
        {"--seed", "7 ", std::nullopt},
        {"--seed", "1e3", std::nullopt},
        {"--seed", "", std::nullopt},
        {"--count", "2147483647", 2147483647},
        {"--count", "2147483648", std::nullopt},
        {"--count", "-3", std::nullopt},
        {"--port", "65535", 65535},
        {"--port", "65536", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} \"{}\"", each.option, each.given));
        std::optional<uint64_t> seed;
        // No accepted row expects 5 or 3030, so an option that was never written shows up as a
        // mismatch.
        int count = 5;
        int port = 3030;
        bool ran = false;
        const std::vector<const char*> arguments = {"program", each.option, each.given};
        testing::internal::CaptureStderr();
        const int status = CommandLine("program", "Takes numbers.")
                               .Option("--seed", seed, "A seed")
                               .Option("--count", count, "A count")
                               .Option("--port", port, "A port")
                               .Range(0, 65535)
                               .Run(static_cast<int>(arguments.size()), arguments.data(), [&] {
                                   ran = true;
                                   return 0;
                               });
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ran, each.read.has_value());
        EXPECT_EQ(status != 0, !each.read);
        if (!each.read) {
            // The upper bound in the message comes from the type for --seed and --count, and from
            // the range for --port. The lower bound is 0 even for the signed count, which is why
            // -3 is refused.
            const char* most = std::string_view(each.option) == "--seed"    ? Largest
                               : std::string_view(each.option) == "--count" ? "2147483647"
                                                                            : "65535";
            EXPECT_EQ(error, fmt::format("program: {}: \"{}\" is not a whole number from 0 to {}\n",
                                         each.option, each.given, most));
            // A refused row has no value, so the dereference of each.read below must not be
            // reached.
            continue;
        }
        EXPECT_EQ(error, "");
        const std::string_view option = each.option;
        // The fallback of 1 cannot hide an unset seed, because the accepted seeds are 0, 10 and
        // the largest.
        const uint64_t read = option == "--seed"    ? seed.value_or(1)
                              : option == "--count" ? static_cast<uint64_t>(count)
                                                    : static_cast<uint64_t>(port);
        EXPECT_EQ(read, *each.read);
    }
}

TEST(CommandLine, AnOptionalNumberIsEmptyUnlessGiven) {
    std::optional<uint64_t> value;
    const char* const arguments[] = {"program"};
    EXPECT_EQ(CommandLine("program", "Takes a seed.")
                  .Option("--seed", value, "A seed")
                  .Run(1, arguments, [] { return 0; }),
              0);
    // Staying empty lets a caller tell a missing seed from a given 0.
    EXPECT_EQ(value, std::nullopt);
}

}  // namespace
}  // namespace glintfall
