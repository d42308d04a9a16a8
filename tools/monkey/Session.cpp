/*
 * Runs one headless game on simulated time and checks it after input and frames. The constructor
 * draws the options, starts the game and may advance its profile before the other players and the
 * ledger are attached to it. RunFrame moves the clocks and the server line on, runs the game, and
 * then notes what shows and checks the rules. A game that has quit is replaced through Restart,
 * which builds a new one from the same `_options` and data folder and points the ledger at it.
 */
#include "monkey/Session.h"

#include "app/AppServices.h"
#include "base/Enum.h"
#include "drive/Board.h"
#include "drive/Screen.h"
#include "monkey/Odds.h"
#include "monkey/Profiles.h"
#include "monkey/Tariff.h"
#include "presentation/level/GameplayScreen.h"

namespace glintfall {

Session::Session(Journal& journal, const std::filesystem::path& folder, uint64_t seed)
    : _journal(journal), _random(seed) {
    constexpr const char* Languages[] = {"en", "en", "en", "ru", "de", "fr", "it", "es", "ko", "zh"};
    constexpr int FrameRates[] = {60, 30, 30, 20, 15};
    constexpr int NewProfileOneIn = 6;
    constexpr int VeteranOneIn = 4;

    const int frameRate = _random.Pick(FrameRates);
    _frameSeconds = 1.0 / frameRate;
    _options = {.dataFolder = folder / "data",
                .server = std::string(FaultyLine::Address),
                .line = &_line,
                .language = _random.Pick(Languages)};
    // The game has to exist before its player can be read or advanced.
    Start();
    Player& player = _game->App().player;
    if (!OneIn(_random, NewProfileOneIn)) {
        AdvanceProfile(player, _random);
        // Stays set until LetOthersAct finds that the player has an account. New profiles never
        // become veterans.
        _becomesVeteran = OneIn(_random, VeteranOneIn);
    }
    _journal.Note("level {}, {}, {} lives, \"{}\", {} frames a second", player.CurrentLevel(),
                  Holdings::Of(player).Text(), player.Lives(), _options.language, frameRate);
    // Comes after the profile has been settled, since the other accounts are modelled on this
    // user.
    _others.emplace(_server, player.GetUserInfo().user, _journal, _random.Next());
    _ledger.Follow(*_game);
    RunFrame();
}

std::string Session::Topmost() {
    return _game->App().navigation.Topmost()->ClassName();
}

void Session::RunFrame() {
    constexpr double HitchSeconds = 0.1;
    constexpr int HitchOneIn = 100;
    constexpr int DrawOneIn = 20;

    const double seconds = OneIn(_random, HitchOneIn) ? HitchSeconds : _frameSeconds;
    _journal.CountFrame(seconds);
    // Both calendars move before the game's frame, so a request that the server handles during it
    // sees the new time.
    PassTime({std::llround(seconds * TimeSpan::TicksPerSecond)});
    _line.Advance(seconds);
    _game->RunFrame(seconds);
    // The old game is gone after the restart, so the checks below are left to the next frame.
    if (_game->HasQuit()) {
        Restart(false, {});
        return;
    }
    if (OneIn(_random, DrawOneIn)) {
        _game->GetScene().Draw(_picture);
    }
    NoteWhatShows();
    Check();
    _ledger.CountFrame();
    CheckBoardIsAlive(seconds);
}

// Time passes in whole frames, so the wait may overshoot: at 15 frames a second, 0.1 s takes two
// frames and ends after about 0.133 s.
void Session::Wait(double seconds) {
    const double end = Seconds() + seconds;
    do {
        RunFrame();
    } while (Seconds() < end);
}

bool Session::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the clock, so one that comes true in the last frame still
    // counts, and one that already holds costs no frame.
    for (const double end = Seconds() + seconds; !condition(); RunFrame()) {
        if (Seconds() >= end) {
            return false;
        }
    }
    return true;
}

void Session::Press(Vec2 pixel) {
    Scene& scene = _game->GetScene();
    // Looked up before the scene hears of the press, which may change what lies under the pixel.
    // The reference is weak because the control may be gone by the time of the lift.
    _pressed = scene.Pointer().PressTargetAt(scene.ToCanvas(pixel));
    scene.PointerDown(pixel);
    Check();
}

void Session::Move(Vec2 pixel) {
    _game->GetScene().PointerMove(pixel);
    Check();
}

void Session::Lift(Vec2 pixel) {
    Scene& scene = _game->GetScene();
    // Taking the control out of `_pressed` keeps a second lift from counting as another click.
    auto* const control = dynamic_cast<Button*>(std::exchange(_pressed, {}).Get());
    if (control && control == scene.Pointer().PressTargetAt(scene.ToCanvas(pixel))) {
        _journal.Note("  click {}", FullName(*control));
        // Has to come before PointerUp, because what a click may cost and give is judged from the
        // state before it.
        _ledger.ExpectClick(*control);
    }
    scene.PointerUp(pixel);
    Check();
}

void Session::PressBackKey() {
    _journal.Note("back key");
    _game->GetScene().PressBackKey();
    Check();
}

void Session::Tap(Vec2 pixel) {
    Press(pixel);
    RunFrame();
    Lift(pixel);
    RunFrame();
}

void Session::Tap(Button& control) {
    Tap(Reach(control));
}

void Session::SetFault(FaultyLine::Fault fault) {
    _journal.Note("server fault: {}", NameOf(fault));
    _line.SetFault(fault);
}

void Session::LetOthersAct() {
    const UserInfo& account = _game->App().player.GetUserInfo();
    // The flag is read and cleared only once there is an account, so the long history is made a
    // single time and not lost by coming too early.
    if (account.user.id != 0 && std::exchange(_becomesVeteran, false)) {
        _others->PlayManyGamesWith(account.token.Token);
    }
    _others->Act(account.user.id);
}

void Session::GoAway(TimeSpan span) {
    _journal.Note("away for {} s", span.TotalSeconds());
    PassTime(span);
    _game->GoAway(span);
    if (_game->HasQuit()) {
        Restart(false, {});
    }
    Check();
}

void Session::Restart(bool killed, TimeSpan away) {
    namespace fs = std::filesystem;
    _journal.Note("{}, and started {} s later", killed ? "killed" : "quit", away.TotalSeconds());
    const fs::path asItWas = _options.dataFolder + ".killed";
    if (killed) {
        // Copied while the game is still running, because its destruction may store more. The copy
        // then takes the folder's place, and the new game finds only what had been stored at the
        // moment of the kill.
        fs::copy(_options.dataFolder, asItWas);
    }
    _game.reset();
    _line.HangUp();
    if (killed) {
        fs::remove_all(_options.dataFolder);
        fs::rename(asItWas, _options.dataFolder);
    }
    PassTime(away);
    Start();
    _ledger.Follow(*_game);
}

void Session::Start() {
    // Each start gets a seed of its own, so a restarted game does not repeat the luck of the one
    // before.
    _options.seed = _random.Next();
    _options.now = _deviceTime.ToIso();
    _game.emplace(_options);
}

void Session::PassTime(TimeSpan span) {
    _deviceTime = _deviceTime + span;
    // A span of -3600 s sets the device back an hour and leaves the server where it is.
    _serverTime = _serverTime + std::max(span, TimeSpan());
}

void Session::Check() {
    _journal.CheckLog();
    _ledger.Check();
}

void Session::NoteWhatShows() {
    Popup* const topmost = _game->App().navigation.Topmost();
    if (topmost == _topmost.Get()) {
        return;
    }
    _topmost = topmost;
    _journal.Note("  > {}", topmost->ClassName());
    std::erase_if(_counted, [](const Weak<Popup>& popup) { return !popup; });
    // A popup counts as reached once in its lifetime. If B opens over A and closes again, A is
    // noted in the journal a second time but not counted again.
    if (std::ranges::find(_counted, topmost, &Weak<Popup>::Get) == _counted.end()) {
        _counted.push_back(_topmost);
        _journal.Reached(topmost->ClassName());
    }
}

void Session::CheckBoardIsAlive(double seconds) {
    constexpr double LongestMove = 30;
    const GameplayScreen* const level = FindLevel(*_game);
    // Needs NoteWhatShows to have run in this frame, as it compares the level with `_topmost`. A
    // dialog over the level, or a moment in which it takes touch, starts the count afresh.
    if (!level || level != _topmost.Get() || level->TakesTouch()) {
        _boardBusySeconds = 0;
        return;
    }
    _boardBusySeconds += seconds;
    if (_boardBusySeconds > LongestMove) {
        throw Finding("level {} has taken no touch and shown no dialog for {} s",
                      level->GetLevelConfig().level, LongestMove);
    }
}

}  // namespace glintfall
