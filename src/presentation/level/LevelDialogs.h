// The dialogs that the level screen opens, which live in a folder above it.
#pragma once

#include <string_view>

#include "base/Callback.h"
#include "ecs/MetaTypes.h"

namespace glintfall {

struct LevelConfig;

/// The three ways out of a dialog that interrupts or ends a level.
struct LevelChoices {
    /// Resume, or go on to the next level.
    Callback<> onGoOn;
    Callback<> onRestart;
    Callback<> onBackToMap;
};

struct LevelWin {
    int levelNumber = 0;
    int points = 0;
    int buckets = 0;
};

class LevelDialogs {
public:
    virtual ~LevelDialogs() = default;

    virtual void ShowPause(const LevelConfig& levelConfig, LevelChoices choices) = 0;
    virtual void ShowWon(const LevelWin& win, LevelChoices choices) = 0;
    virtual void ShowBoosterShop(BoosterType type, Callback<> onClosed) = 0;
    virtual void ShowQuestion(std::string_view term, Callback<> onSubmit, Callback<> onCancel) = 0;
    virtual void ShowNotice(std::string_view term, Callback<> onClosed) = 0;
    virtual void ShowBusy(std::string_view term) = 0;
    virtual void HideBusy() = 0;
};

}  // namespace glintfall
