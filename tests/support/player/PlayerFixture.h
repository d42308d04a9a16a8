// A ready player on a virtual clock, with a real settings store in memory and the shipped English terms.
#pragma once

#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Resources.h"
#include "platform/SqliteSettingsStore.h"
#include "player/DailyBonusController.h"
#include "player/LocalizedTerms.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "player/SoundController.h"
#include "support/base/FrameLoop.h"

namespace glintfall {

struct RecordingAudioOutput final : AudioOutput {
    std::vector<std::string> effects;
    std::vector<std::string> music;
    MixerSnapshot mixer;

    void PlayEffect(std::string_view clip) override { effects.emplace_back(clip); }
    void PlayMusic(std::string_view clip) override { music.emplace_back(clip); }
    void TransitionTo(MixerSnapshot snapshot, float) override { mixer = snapshot; }
};

struct RecordingProfilePush final : ProfilePush {
    std::vector<UserData> profiles;
    /// Call it to make the latest push fail.
    ErrorCallback failLatest;

    void UpdateUserInfo(UserInfo& userInfo, ResponseCallback, ErrorCallback onError) override;
};

/// What outlasts a run of the game.
struct TestDevice : FrameLoop {
    explicit TestDevice(const std::filesystem::path& settingsFile = SqliteSettingsStore::InMemory)
        : store(settingsFile) {}

    SqliteSettingsStore store;
    Globals globals{store, clock};
    Random random{1};
    Resources resources;
    LocalizedTerms terms{resources};
};

/// One run of the game on a device, wired as at start-up. For a restart, end one and make another.
struct PlayerSession {
    explicit PlayerSession(TestDevice& device);

    RecordingProfilePush pushes;
    RecordingAudioOutput audio;
    SoundController sound;
    DailyBonusController dailyBonus;
    Player player;
    PlayerController lifeTicker;
};

/// A first start: level 1, 200 coins, 5 lives and 5 of each booster. Derive a test fixture from it, or keep
/// one as a member.
struct PlayerFixture : TestDevice, PlayerSession {
    PlayerFixture() : PlayerSession(static_cast<TestDevice&>(*this)) {}
};

}  // namespace glintfall
