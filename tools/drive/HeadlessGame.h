// The whole game on a virtual clock, with no window and no sound card.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameInstaller.h"
#include "base/Files.h"
#include "base/Resources.h"
#include "base/VirtualClock.h"
#include "platform/DataFolder.h"
#include "platform/SdlFonts.h"
#include "platform/SqliteSettingsStore.h"
#include "player/AudioOutput.h"

namespace glintfall {

class SdlRenderer;

/// A command could not be carried out; the game itself is fine.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriveOptions {
    /// A new temporary folder if empty.
    std::string dataFolder;
    /// A JSON object of key to integer or text, written to the settings store before start-up.
    std::string settings;
    /// Searched before the shipped assets.
    std::string assets;
    std::string server;
    /// Carries the requests in place of the network, if set.
    HttpClient* line = nullptr;
    uint64_t seed = 1;
    std::string now = VirtualClock::DefaultStart().ToIso();
    std::string language = "en";
    std::string size = "640x1136";
};

class HeadlessGame {
public:
    /// Returns after the first frame. Throws if an option is bad or the game cannot start.
    explicit HeadlessGame(const DriveOptions& options);
    ~HeadlessGame();

    /// These throw `DriveError` once the game has quit.
    GameInstaller& Installer();
    AppServices& App() { return Installer().Services(); }
    Scene& GetScene() { return Installer().GetScene(); }

    bool HasQuit() const { return !_game; }
    const SettingsStore& Store() const { return _store; }
    const std::vector<std::string>& SoundsPlayed() const { return _audio.played; }

    void RunFrame(double seconds = VirtualClock::FrameSeconds);
    void RunFrames(long count);
    void RunSeconds(double seconds);
    /// Runs no frame if the condition already holds. After `seconds` it throws `DriveError`, naming `what`.
    void RunUntil(const std::function<bool()>& condition, double seconds, std::string_view what);

    /// Pauses and unfocuses the app, moves the calendar (either way) and resumes.
    void GoAway(TimeSpan span);
    /// Draws the frame with the real renderer.
    SdlRenderer& Render();

    /// After each frame, whichever call ran it.
    Event<> FrameEnded;

private:
    struct SilentAudio final : AudioOutput {
        void PlayEffect(std::string_view clip) override { Note(clip); }
        void PlayMusic(std::string_view clip) override { Note(clip); }
        void TransitionTo(MixerSnapshot, float) override {}
        void Note(std::string_view clip);

        /// The latest few, oldest first.
        std::vector<std::string> played;
    };

    void WriteSettings(std::string_view json);

    std::unique_ptr<TemporaryFolder> _temporaryFolder;
    DataFolder _dataFolder;
    SqliteSettingsStore _store{_dataFolder.SettingsFile()};
    Resources _resources;
    VirtualClock _clock;
    SdlFonts _fonts;
    SilentAudio _audio;
    std::optional<GameInstaller> _game;
    std::unique_ptr<SdlRenderer> _renderer;
};

}  // namespace glintfall
