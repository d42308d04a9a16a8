// Plays the whole app at random: mostly as a player would, and now and then as nobody should.
#pragma once

#include <map>
#include <string>

#include "ecs/IntVector2.h"
#include "monkey/Session.h"

namespace glintfall {

/// MonkeyBoard.cpp holds what it does on a level's board.
class Monkey {
public:
    Monkey(Journal& journal, const std::filesystem::path& folder, uint64_t seed);

    /// Throws a `Finding` at the first broken rule.
    void Play(double seconds);

private:
    struct Action {
        void (Monkey::*act)();
        float inMenus;
        float onBoard;
    };
    static const Action Actions[];

    void Act();

    void TapReadyControl();
    void TapAnyControl();
    void TapAnywhere();
    void TapTwice();
    void HoldControl();
    void DragAnywhere();
    void TurnWheel();
    void Type();
    void PressBack();
    void Idle();
    void GoAway();
    void Resize();
    void Restart();
    void BreakServer();
    void LetOthersAct();

    void PlayBotChain();
    void PlayRandomChain();
    void UseBooster();
    void RunDownTheClock();
    /// The level, once its board takes a touch; null if it does not soon.
    GameplayScreen* AwaitBoard();
    void DragThrough(const std::vector<IntVector2>& cells);

    /// Null if there is none. The less a control has been used, the likelier it is.
    Button* ChooseControl(const std::vector<Button*>& controls);
    Vec2 AnyPixel();
    TimeSpan AnyTimeAway();

    Journal& _journal;
    Random _random;
    Session _session;
    /// A factor for each action, so that runs differ in kind: one is calm, the next restarts all the time.
    std::vector<float> _temperament;
    /// The map's button that this run keeps coming back to.
    std::string_view _favourite;
    std::map<std::string, int> _uses;
};

}  // namespace glintfall
