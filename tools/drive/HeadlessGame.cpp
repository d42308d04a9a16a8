/*
 * Steps the whole game by hand on a clock that moves only when told to. The constructor builds the
 * services, stores the settings and then creates the game on top of them. RunFrames, RunSeconds,
 * RunUntil and GoAway all pass through RunFrame, which also notices when the game quits and drops
 * it; from then on Installer throws for whoever asks.
 */
#include "drive/HeadlessGame.h"

#include <fmt/core.h>

#include "app/AppServices.h"
#include "platform/SdlRenderer.h"

namespace glintfall {
namespace {

DateTime ParseStart(const std::string& text) {
    const auto time = DateTime::ParseIso(text);
    if (!time) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a time such as 2026-03-02T12:00:00", text));
    }
    return *time;
}

Resources ResourcesWith(const std::string& assets) {
    return assets.empty() ? Resources() : Resources({assets, Resources::ShippedFolder()});
}

}  // namespace

// Members are initialised in the order the header declares them: the temporary folder gives the
// data folder its path, and that gives the store its file. The game comes last, in the body,
// because the settings must be stored before it starts.
HeadlessGame::HeadlessGame(const DriveOptions& options)
    : _temporaryFolder(options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      _dataFolder(_temporaryFolder ? _temporaryFolder->Path() : std::filesystem::path(options.dataFolder)),
      _resources(ResourcesWith(options.assets)),
      _clock(ParseStart(options.now)) {
    if (!options.settings.empty()) {
        WriteSettings(options.settings);
    }
    _game.emplace(Host{.clock = _clock,
                       .resources = _resources,
                       .fonts = _fonts,
                       .audio = _audio,
                       .store = _store,
                       .dataFolder = _dataFolder.Path(),
                       .server = options.server,
                       .line = options.line,
                       .language = options.language,
                       .seed = options.seed,
                       .screenSize = ParseScreenSize(options.size)});
    RunFrames(1);
}

// Defined here because the header only declares SdlRenderer, and unique_ptr needs the full type to
// delete it.
HeadlessGame::~HeadlessGame() = default;

GameInstaller& HeadlessGame::Installer() {
    if (!_game) {
        throw DriveError("the game has quit");
    }
    return *_game;
}

void HeadlessGame::RunFrame(double seconds) {
    GameInstaller& game = Installer();
    // Waits for requests before the clock moves, so that their real duration does not decide which
    // frame sees the reply.
    game.Services().http.WaitUntilIdle();
    _clock.Advance(seconds);
    game.RunFrame();
    // After the reset the local reference is dead. FrameEnded is not raised for this frame, and a
    // further RunFrame throws.
    if (game.WantsToQuit()) {
        _renderer.reset();
        _game.reset();
    } else {
        FrameEnded.Raise();
    }
}

void HeadlessGame::RunFrames(long count) {
    for (long i = 0; i < count; ++i) {
        RunFrame();
    }
}

void HeadlessGame::RunSeconds(double seconds) {
    RunFrames(VirtualClock::FramesIn(seconds));
}

void HeadlessGame::RunUntil(const std::function<bool()>& condition, double seconds, std::string_view what) {
    // The condition is tested before each frame and once after the last: a budget of two frames
    // means up to three tests.
    for (long left = VirtualClock::FramesIn(seconds); !condition(); --left) {
        if (left <= 0) {
            throw DriveError(fmt::format("waited {} s in vain for {}", seconds, what));
        }
        RunFrames(1);
    }
}

void HeadlessGame::GoAway(TimeSpan span) {
    GameInstaller& game = Installer();
    game.OnAppPaused(true);
    game.OnAppFocusChanged(false);
    _clock.Jump(span);
    game.OnAppFocusChanged(true);
    game.OnAppPaused(false);
    RunFrames(1);
}

SdlRenderer& HeadlessGame::Render() {
    DrawList frame;
    GetScene().Draw(frame);
    // Made at the first call and kept for later ones, so runs without a picture never create a
    // renderer.
    if (!_renderer) {
        _renderer = std::make_unique<SdlRenderer>(_resources, _fonts, GetScene().ScreenSize());
    }
    _renderer->Draw(frame);
    return *_renderer;
}

void HeadlessGame::SilentAudio::Note(std::string_view clip) {
    constexpr size_t Kept = 64;
    // At 64 entries the oldest goes before the new one is added, so the list never grows past 64.
    if (played.size() == Kept) {
        played.erase(played.begin());
    }
    played.emplace_back(clip);
}

void HeadlessGame::WriteSettings(std::string_view json) {
    for (const auto& [key, value] : Json::Parse(json, "the settings").Members()) {
        _store.Set(key, value.IsString() ? SettingsStore::Value(value.AsString()) : value.AsInt());
    }
    _store.Commit();
}

}  // namespace glintfall
