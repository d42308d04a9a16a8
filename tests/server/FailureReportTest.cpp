#include <gmock/gmock.h>

#include "server/FailureReport.h"
#include "support/base/LogCapture.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two reasons that take turns, as a damaged file and a full disk did, each said once and then counted.
TEST(FailureReport, SaysEachReasonOnceAndItsRepeatsAMinuteLaterAlsoWhenTwoTakeTurns) {
    const LogCapture log;
    {
        FailureReport report("answer a request");
        for (int second = 0; second < 10; ++second) {
            report.Failed("database disk image is malformed", second);
            report.Failed("database or disk is full", second);
        }
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("request: database disk image is malformed"),
                                              HasSubstr("request: database or disk is full")));
        report.Passed(60);
        EXPECT_EQ(log.Errors().size(), 4U);
        EXPECT_THAT(log.Errors()[2],
                    HasSubstr("request 9 more times in 9 s, for the same reason: database disk"));
        EXPECT_THAT(log.Errors()[3],
                    HasSubstr("request 9 more times in 9 s, for the same reason: database or"));

        // Not back within the minute after its count: said anew.
        report.Passed(121);
        report.Failed("database or disk is full", 130);
        report.Failed("database or disk is full", 131);
    }
    EXPECT_THAT(log.Errors(), testing::SizeIs(6));
    EXPECT_THAT(log.Errors()[4], testing::EndsWith("request: database or disk is full"));
    EXPECT_THAT(log.Errors()[5], HasSubstr("1 more times in 1 s"));
}

}  // namespace
}  // namespace glintfall
