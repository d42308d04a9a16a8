// The fixture of the end-to-end tests, which are short drive scripts run on the whole game in this process.
//
//     TEST_F(Dialogs, TheBackKeyClosesAMessage) {
//         Run("open GeneralMessagePopup; until GeneralMessagePopup; back; wait 1");
//         EXPECT_THAT(Popups(), IsEmpty());
//     }
#pragma once

#include <gmock/gmock.h>

#include "app/AppServices.h"
#include "drive/HeadlessGame.h"
#include "drive/Samples.h"
#include "support/base/LogCapture.h"

namespace glintfall {

/// A test fails if the game logs an error, unless it clears the log.
class DriveTest : public testing::Test {
protected:
    DriveTest();
    ~DriveTest() override;

    /// Changes the stored profile of a game that is not running, as if earlier play had led there.
    void Prepare(const std::function<void(Player&)>& change);
    /// A profile that has won every level before that one, and has started the game before.
    void PrepareLevel(int currentLevel);

    /// Commands, parted by ";" or a new line; the answer of the last. One that fails ends the test. The first
    /// call starts the game with `options`.
    Json Run(std::string_view script);
    /// The next command starts the game anew on the same data, at the time it had reached.
    void Quit();

    /// From start-up to the map, logged in and with no popup over it.
    MapScreen& GoToMap() { return glintfall::GoToMap(Game()); }

    HeadlessGame& Game();
    Player& GetPlayer() { return Game().App().player; }
    std::string Term(std::string_view term) { return Game().App().terms.Get(term); }

    // What the command `ui` tells.
    std::string Screen() { return Run("ui")["screen"].StringOr(""); }
    std::string Overlay() { return Run("ui")["overlay"].StringOr(""); }
    std::vector<std::string> Popups() { return UiList("popups"); }
    std::vector<std::string> Controls() { return UiList("controls"); }
    std::vector<std::string> Overflow() { return UiList("overflow"); }
    /// "<none>" if no such text is shown.
    std::string TextOf(std::string_view name) { return Run("ui")["texts"][name].StringOr("<none>"); }

    /// Puts a file before the shipped assets: "Configs/LevelConfigs/level1.json".
    void ReplaceAsset(std::string_view path, std::string_view content);
    /// Puts a level, written as in assets/levels, in place of the shipped one.
    void ReplaceLevel(int level, std::string_view source);

    LogCapture log;
    DriveOptions options;

private:
    std::vector<std::string> UiList(std::string_view key);

    TemporaryFolder _folder;
    std::optional<HeadlessGame> _game;
};

}  // namespace glintfall
