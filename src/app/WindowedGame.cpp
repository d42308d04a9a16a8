/*
 * Reads the options, builds the platform parts and the game on top of them, and runs the frame
 * loop. PlayInAWindow fills an Options, and WindowedGame turns it into a data folder, a window and
 * a GameInstaller. Window events reach the game through subscriptions made in the constructor. The
 * loop ends when the window asks to quit or the game wants to.
 */
#include "app/WindowedGame.h"

#include <random>

#include "app/GameInstaller.h"
#include "app/OptionChecks.h"
#include "base/CommandLine.h"
#include "base/Log.h"
#include "engine/Scene.h"
#include "platform/DataFolder.h"
#include "platform/SdlAudio.h"
#include "platform/SdlFonts.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlWindow.h"
#include "platform/SqliteSettingsStore.h"
#include "platform/SystemClock.h"
#include "platform/SystemLanguage.h"

namespace glintfall {
namespace {

// The initial values stand for options that were not given: an empty folder, server or size means
// the default one, and no seed means a new one.
struct Options {
    std::string dataFolder;
    std::string server;
    std::string language = SystemLanguage();
    std::string size;
    std::optional<uint64_t> seed;
};

/// The given seed, or a new one. It goes to the log, so that --seed can deal the same boards again.
uint64_t ChooseSeed(const Options& options) {
    // Presence is tested, not the value, so --seed 0 counts as a given seed.
    const uint64_t seed = options.seed ? *options.seed : std::random_device()();
    Log::Info("Random seed: {}", seed);
    return seed;
}

// Owns everything that a run needs. The subscriptions are tied to it as their Owner.
class WindowedGame : public Owner {
public:
    explicit WindowedGame(const Options& options)
        : _dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath()
                                                 : std::filesystem::path(options.dataFolder)),
          _window(_resources,
                  options.size.empty() ? std::nullopt : std::optional(ParseScreenSize(options.size))),
          _game({.clock = _clock,
                 .resources = _resources,
                 .fonts = _fonts,
                 .audio = _audio,
                 .store = _store,
                 .dataFolder = _dataFolder.Path(),
                 .server = options.server,
                 .language = options.language,
                 .seed = ChooseSeed(options),
                 .screenSize = _window.PixelSize(),
                 .opensAddresses = true}) {
        _window.Paused.Subscribe(*this, [this] { SetPaused(true); });
        _window.Resumed.Subscribe(*this, [this] { SetPaused(false); });
        _window.FocusChanged.Subscribe(*this, [this](bool hasFocus) { _game.OnAppFocusChanged(hasFocus); });
        // Only sets a flag: the frame under way is finished before Run looks at it.
        _window.QuitRequested.Subscribe(*this, [this] { _closed = true; });
    }

    void Run() {
        DrawList frame;
        while (!_closed && !_game.WantsToQuit()) {
            _clock.WaitForNextFrame();
            // Events are pumped even while paused, since the event that resumes the game arrives
            // this way.
            _window.PumpEvents(_game.GetScene());
            if (!_window.IsPaused()) {
                // The game moves first, then the sound, then the scene is drawn, so the picture
                // shows the state after this frame's step. `frame` lives outside the loop and is
                // handed to each Draw again.
                _game.RunFrame();
                _audio.Update(_clock.DeltaTime());
                _game.GetScene().Draw(frame);
                _renderer.Draw(frame);
            }
        }
    }

private:
    // Clock, sound and game have to change together, or one would run on while the others stand
    // still.
    void SetPaused(bool paused) {
        _clock.SetPaused(paused);
        _audio.SetPaused(paused);
        _game.OnAppPaused(paused);
    }

    // The order of these members matters. They are built from top to bottom: the store needs the
    // folder, the renderer needs resources, fonts and window, and the game takes references to
    // most of them and the window's pixel size. Destruction runs backwards, so the game goes
    // before the things it refers to.
    DataFolder _dataFolder;
    SqliteSettingsStore _store{_dataFolder.SettingsFile()};
    Resources _resources;
    SystemClock _clock;
    SdlFonts _fonts;
    SdlWindow _window;
    SdlRenderer _renderer{_resources, _fonts, _window};
    SdlAudio _audio{_resources};
    GameInstaller _game;
    bool _closed = false;
};

}  // namespace
// `options` is filled while Run parses, and the lambda refers to it, so it is read only after
// parsing.
int PlayInAWindow(int argc, const char* const* argv, const ErrorBox& errorBox) {
    Options options;
    return CommandLine("glintfall", "Link drops of paint and bring the colour back to the eras.")
        .Option("--data-dir", options.dataFolder,
                "Where progress is kept, in place of $XDG_DATA_HOME/glintfall")
        .Option("--server", options.server,
                "A game server, such as http://127.0.0.1:3030, in place of the built-in one")
        .Check(CheckServer)
        .Option("--lang", options.language, "One of " + LanguageCodes())
        .Check(CheckLanguage)
        .Option("--size", options.size, "The window's size, such as 640x1136")
        .Check(CheckScreenSize)
        .Option("--seed", options.seed,
                "The seed of the random source, in place of a new one at each start; the log names it")
        .Run(argc, argv, [&] {
            try {
                // Built inside the try, so a failure while setting up reaches the error box just
                // as one during play does.
                WindowedGame(options).Run();
            } catch (const std::exception& error) {
                // Started from the desktop, the game has nobody reading its standard error, which gets the
                // same line.
                errorBox(error.what());
                // Passed on so that CommandLine can write its line and return the failure code.
                throw;
            }
            return 0;
        });
}

}  // namespace glintfall
