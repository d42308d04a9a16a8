// What the stand-ins keep in the data folder, and read from it.
#include <gmock/gmock.h>

#include "support/base/LogCapture.h"
#include "support/online/OnlineFixture.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {
namespace {

class StandInsTest : public testing::Test {
protected:
    void Put(const char* name, std::string_view content) {
        ASSERT_TRUE(WriteFile(device.folder.Path() / name, content));
    }

    LogCapture log;
    LoopbackServer server;
    OnlineDevice device;
};

TEST_F(StandInsTest, TheDeviceKeepsItsIdAndLogsAddresses) {
    const auto start = [this](uint64_t seed) {
        return StandInDevice(device.settings, device.folder.Path(), seed, StandInDevice::Addresses::OnlyLog);
    };
    const std::string id = start(1).UniqueId();
    EXPECT_NE(id, "");
    EXPECT_EQ(start(2).UniqueId(), id);

    start(1).OpenUrl(device.settings.ContactMailUrl());
    EXPECT_TRUE(log.Contains("mailto:support@example.org?subject=Glintfall+-+Contact&body="));
}

TEST_F(StandInsTest, ASocialLoginFromThePlayersOwnFileLastsAcrossRuns) {
    Put("social.json", R"({"logInAs": "7", "accounts": [{"id": "7", "firstName": "A", "lastName": "B"}]})");
    for (const bool firstRun : {true, false}) {
        OnlineSession s(device, server.Url());
        s.fb.Init();
        s.LogIn();
        EXPECT_EQ(s.fb.IsLoggedIn(), !firstRun);
        s.fb.FBLogin();
        s.Settle();
        EXPECT_EQ(s.User().fbName, "A B");
    }
}

TEST_F(StandInsTest, DamagedFilesOnlyMakeTheServiceFail) {
    Put("social.json", R"({"logInAs": "7", "accounts": 3})");
    Put("notifications.json", "[{");
    OnlineSession s(device, server.Url());
    s.Listen(s.fb.OnFBLoggedError, "error");
    s.fb.Init();
    s.fb.FBLogin();

    EXPECT_THAT(s.Outcomes(), testing::ElementsAre("error"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace glintfall
