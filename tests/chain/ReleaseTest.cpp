/*
 * Plays one chain of three and checks the box beside it, right after the release and after the
 * refill.
 */
#include <gmock/gmock.h>

#include "support/chain/PictureLevel.h"

namespace glintfall {
namespace {

TEST(Release, Smoke) {
    PictureLevel level({"r r r y", "B3 y y B3"});
    EXPECT_TRUE(level.Chain({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(level.Shows({". . . y", "B2 y y B3"}));
    level.Settle();
    EXPECT_TRUE(level.Shows({"? ? ? y", "B2 y y B3"}));
}

}  // namespace
}  // namespace glintfall
