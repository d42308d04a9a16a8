#include "drive/Samples.h"
#include "engine/templates/Theme.h"
#include "support/e2e/DriveTest.h"

namespace glintfall {
namespace {

using Templates = DriveTest;

TEST_F(Templates, EveryShippedOneLoadsWithoutAFault) {
    const std::vector<std::string> paths = Resources({GLINTFALL_TEMPLATE_SOURCES}).List("", ".json");
    ASSERT_THAT(paths, testing::Contains("Menu/GeneralMessagePopup"));
    for (const std::string& path : paths) {
        if (path != Theme::Path) {
            EXPECT_TRUE(Game().GetScene().Backstage().TryInstantiate(path)) << path;
        }
    }
}

struct EverySample : DriveTest, testing::WithParamInterface<std::string_view> {};

TEST_P(EverySample, OpensWithItsNodesBoundAndItsTextsFitting) {
    Run(fmt::format("open {0}; until {0}", GetParam()));
    EXPECT_THAT(Overflow(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EverySample, testing::ValuesIn(SampleClasses()),
                         [](const auto& sample) { return std::string(sample.param); });

}  // namespace
}  // namespace glintfall
