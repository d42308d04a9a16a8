// What the benchmarks of the whole game do to it.
#pragma once

#include "app/AppServices.h"
#include "base/Log.h"
#include "drive/Board.h"
#include "drive/Commands.h"
#include "drive/Samples.h"
#include "drive/Screen.h"
#include "engine/widgets/Button.h"

namespace glintfall {

/// Seven columns and nine rows, three goals and the booster bar.
constexpr int FullBoardLevel = 23;

inline void SilenceLog() {
    Log::Redirect([](Log::Level, std::string_view) {});
}

/// As if every level before that one had been won.
inline void AdvanceTo(Player& player, int currentLevel) {
    std::vector<LevelData> records;
    for (int level = 1; level < currentLevel; ++level) {
        records.push_back({.maxPoints = 20'000, .buckets = 3, .level = level, .attempt = 1});
    }
    player.ReplaceLevelDatas(records);
    player.RecalculatePlayerBuckets(records);
    player.SetCurrentLevel(currentLevel);
}

/// Leaves in the options' data folder a player whose next level is the full board.
inline void PrepareFullBoard(const DriveOptions& options) {
    HeadlessGame game(options);
    GoToMap(game);
    AdvanceTo(game.App().player, FullBoardLevel);
    game.RunSeconds(1);
}

/// Closes whatever is in the way: rewards, scrolls, offers, ads.
inline void ReturnToMap(HeadlessGame& game) {
    constexpr int MostSteps = 50;
    const MenuNavigationController& navigation = game.App().navigation;
    for (int step = 0; step < MostSteps; ++step) {
        RunScript(game, "wait 4");
        if (navigation.Topmost()->ClassName() == "MapScreen") {
            return;
        }
        const std::vector<Button*> controls = ReadyControls(game.GetScene());
        const auto exit = std::ranges::find_if(controls, [](const Button* control) {
            return control->Name() == "nextLevelButton" || control->Name() == "closeButton";
        });
        if (exit == controls.end()) {
            RunScript(game, "back");
        } else {
            Tap(game, **exit);
        }
    }
    throw DriveError("there is no way back to the map from " + RunCommand(game, "ui"));
}

inline void EnterLevel(HeadlessGame& game) {
    RunScript(game, "tap playButton; tap startMissionButton; until GameplayScreen; settle");
}

/// From the map and back to it, won or lost.
inline void PlayLevel(HeadlessGame& game) {
    game.App().player.RefillLives();
    EnterLevel(game);
    RunScript(game, "bot");
    ReturnToMap(game);
}

}  // namespace glintfall
