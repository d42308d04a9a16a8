// The game as the desktop starts it, on a data folder that it cannot have.
#include <cstdlib>

#include <gmock/gmock.h>

#include "app/WindowedGame.h"
#include "base/Files.h"
#include "platform/DataFolder.h"
#include "support/e2e/HostedServer.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An environment variable set for as long as it lives.
class Setting {
public:
    Setting(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) {
            _before = before;
        }
        setenv(name, value, 1);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _before;
};

TEST(GameProgram, AGameThatCannotStartSaysWhyInAMessageBoxAndOnStandardError) {
    // The window, which comes before the server, opens on no display.
    const Setting video("SDL_VIDEODRIVER", "dummy");
    const Setting audio("SDL_AUDIODRIVER", "dummy");
    const TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "glintfall";
    struct Case {
        const char* name;
        /// Part of the reason.
        const char* says;
    };
    const Case cases[] = {{"a second copy on the same data folder", "is in use"},
                          {"the folder's database served by a server program", "another server is using it"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::optional<DataFolder> held;
        std::optional<HostedServer> server;
        if (&each == &cases[0]) {
            held.emplace(data);
        } else {
            server.emplace(data / "server.db", 0);
        }
        std::vector<std::string> boxes;
        const std::string dataOption = data.string();
        const char* const arguments[] = {"glintfall", "--data-dir", dataOption.c_str()};
        testing::internal::CaptureStderr();
        const int status =
            PlayInAWindow(3, arguments, [&boxes](const std::string& reason) { boxes.push_back(reason); });
        const std::string standardError = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        ASSERT_THAT(boxes, ElementsAre(HasSubstr(each.says)));
        // The line that scripts read gives the same reason.
        EXPECT_THAT(standardError, HasSubstr("glintfall: " + boxes[0] + "\n"));
    }
}

}  // namespace
}  // namespace glintfall
