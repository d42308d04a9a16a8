// One player's device over a whole run: the game, started again whenever it ends, and the server behind it.
// All input and all frames go through here, so that the checks see every one.
#pragma once

#include <optional>

#include "drive/HeadlessGame.h"
#include "engine/DrawList.h"
#include "monkey/FaultyLine.h"
#include "monkey/Journal.h"
#include "monkey/Ledger.h"
#include "monkey/OtherPlayers.h"

namespace glintfall {

class Node;
class Popup;

/// Any frame may restart the game, so keep nothing of it across one.
class Session {
public:
    /// The seed also picks the profile, the language and the frame rate. `folder` takes the game's data.
    Session(Journal& journal, const std::filesystem::path& folder, uint64_t seed);

    HeadlessGame& Game() { return *_game; }
    double Seconds() const { return _journal.Seconds(); }
    /// The class of the topmost screen, popup or overlay.
    std::string Topmost();

    void RunFrame();
    /// At least one frame.
    void Wait(double seconds);
    /// Whether the condition came true in time.
    bool WaitFor(const std::function<bool()>& condition, double seconds);

    // None of these runs a frame.
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Lift(Vec2 pixel);
    void PressBackKey();

    /// Press and lift, a frame each.
    void Tap(Vec2 pixel);
    void Tap(Button& control);

    void SetFault(FaultyLine::Fault fault);
    void LetOthersAct();
    /// Pauses the app and resumes it that much later, or earlier.
    void GoAway(TimeSpan span);
    /// A killed app has no chance to store anything more.
    void Restart(bool killed, TimeSpan away);

private:
    void Start();
    void PassTime(TimeSpan span);
    void Check();
    void NoteWhatShows();
    void CheckBoardIsAlive(double seconds);

    Journal& _journal;
    Random _random;
    double _frameSeconds = 0;
    DriveOptions _options;
    /// The device's calendar; the server's never goes back.
    DateTime _deviceTime = VirtualClock::DefaultStart();
    DateTime _serverTime = _deviceTime;

    ServerApi _server{":memory:", [this] { return _serverTime; }, _random.Next()};
    FaultyLine _line{_server, _random.Next()};
    std::optional<OtherPlayers> _others;
    bool _becomesVeteran = false;
    Ledger _ledger{_journal};
    std::optional<HeadlessGame> _game;

    DrawList _picture;
    Weak<Node> _pressed;
    Weak<Popup> _topmost;
    std::vector<Weak<Popup>> _counted;
    double _boardBusySeconds = 0;
};

}  // namespace glintfall
