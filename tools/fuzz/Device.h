// A player with its controllers, on settings that are held in memory and open to inspection.
#pragma once

#include <map>

#include "base/Random.h"
#include "base/Resources.h"
#include "base/Scheduler.h"
#include "base/VirtualClock.h"
#include "player/ChallengeController.h"
#include "player/DailyBonusController.h"
#include "player/InitPlayerData.h"
#include "player/Player.h"
#include "player/PlayerController.h"

namespace glintfall {

struct MemorySettings final : SettingsStore {
    std::map<std::string, Value, std::less<>> values;

    Value Get(std::string_view key) const override;
    void Set(std::string_view key, Value value) override { values[std::string(key)] = std::move(value); }
    void Commit() override {}
    bool Flush() override { return true; }
};

struct Device {
    explicit Device(MemorySettings settings = {});

    void RunFrame(double seconds = VirtualClock::FrameSeconds);
    /// Does to the player what a visit to the map and a won level do, and saves.
    void Play();

    MemorySettings store;
    VirtualClock clock;
    Scheduler scheduler{clock};
    Globals globals{store, clock};
    Random random{1};
    DailyBonusController dailyBonus;
    Player player{InitPlayerData::InitLocalData(globals, "device"), InitPlayerData::InitUserData(globals),
                  dailyBonus, globals, random};
    PlayerController lifeTicker;
    ChallengeController challenges{player};
};

}  // namespace glintfall
