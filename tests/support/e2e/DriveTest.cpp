/*
 * Runs the whole game in the test's process on a temporary folder. Game() creates it on first use,
 * so Prepare() and changes to the options belong before that or after Quit(). The stored profile
 * outlives the game object, which lets a test quit and go on with what was saved.
 */
#include "support/e2e/DriveTest.h"

#include "drive/Commands.h"
#include "levels/LevelCompiler.h"
#include "levels/LevelSource.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {

DriveTest::DriveTest() {
    options.dataFolder = _folder.Path() / "data";
    options.assets = _folder.Path() / "assets";
}

DriveTest::~DriveTest() {
    // The game ends first, so that errors logged during its shutdown still count in the check
    // below.
    _game.reset();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

void DriveTest::Prepare(const std::function<void(Player&)>& change) {
    const DataFolder folder(options.dataFolder);
    TestDevice device(folder.SettingsFile());
    // Jump() takes a span, not a time, hence the difference; the change is then made at the time
    // the game will start with.
    device.clock.Jump(*DateTime::ParseIso(options.now) - device.clock.Now());
    PlayerSession session(device);
    change(session.player);
    session.player.SaveData();
    device.store.Commit();
}

void DriveTest::PrepareLevel(int currentLevel) {
    Prepare([currentLevel](Player& player) {
        std::vector<LevelData> records;
        // For currentLevel 4 this makes records of levels 1, 2 and 3; for 1 it makes none.
        for (int level = 1; level < currentLevel; ++level) {
            records.push_back({.maxPoints = 1000, .buckets = 1, .level = level, .attempt = 1});
        }
        player.ReplaceLevelDatas(records);
        player.RecalculatePlayerBuckets(records);
        player.SetCurrentLevel(currentLevel);
        player.GetLevelChestController().setNextLevelChest();
        player.SetGameLaunchesCount(10);  // past the first and the fifth, which open popups of their own
    });
}

Json DriveTest::Run(std::string_view script) {
    return RunScript(Game(), script);
}

void DriveTest::Quit() {
    if (_game && !_game->HasQuit()) {
        options.now = _game->App().clock.Now().ToIso();
    }
    // These settings serve a single start; the next game begins without them.
    options.settings.clear();
    _game.reset();
}

HeadlessGame& DriveTest::Game() {
    return _game ? *_game : _game.emplace(options);
}

void DriveTest::ReplaceAsset(std::string_view path, std::string_view content) {
    ASSERT_TRUE(WriteFile(std::filesystem::path(options.assets) / path, content));
}

void DriveTest::ReplaceLevel(int level, std::string_view source) {
    // One source gives two assets, because level and grid have separate paths.
    const LevelSource parsed = LevelSource::Parse(level, source, "the test's level");
    ReplaceAsset(LevelConfig::PathOf(level) + ".json", LevelCompiler::ToJson(parsed.level));
    ReplaceAsset(GridConfig::PathOf(level) + ".json", LevelCompiler::ToJson(parsed.grid));
}

std::vector<std::string> DriveTest::UiList(std::string_view key) {
    std::vector<std::string> names;
    for (const Json& name : Run("ui")[key].Items()) {
        names.push_back(name.AsString());
    }
    return names;
}

}  // namespace glintfall
