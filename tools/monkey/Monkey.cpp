/*
 * Drives a game session with weighted random actions until the given game time has passed. Play
 * cuts that time into stretches, each a series of Act calls and then a walk back to the map. Act
 * draws an action by the topmost screen and the run's temperament, and then may pause. One seeded
 * generator serves the choices here and also seeds the session, so an added or removed draw
 * changes what a seed plays.
 */
#include "monkey/Monkey.h"

#include "base/Enum.h"
#include "drive/Screen.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "monkey/Odds.h"
#include "monkey/Tariff.h"
#include "monkey/WayHome.h"

namespace glintfall {

// Each entry has its weight in menus and then on the board; a zero keeps board play out of the
// menus. Weights are relative: on the board they add up to 82.75, so the bot's chain gets about
// 60% while all factors are 1.
const Monkey::Action Monkey::Actions[] = {
    {&Monkey::TapReadyControl, 50, 1.5f}, {&Monkey::PlayBotChain, 0, 50},
    {&Monkey::PlayRandomChain, 0, 8},     {&Monkey::UseBooster, 0, 5},
    {&Monkey::RunDownTheClock, 0, 2},     {&Monkey::TapAnyControl, 8, 1},
    {&Monkey::TapAnywhere, 5, 2},         {&Monkey::TapTwice, 8, 1},
    {&Monkey::HoldControl, 2, 0.5f},      {&Monkey::DragAnywhere, 3, 2},
    {&Monkey::TurnWheel, 1, 0.2f},        {&Monkey::Type, 15, 0.2f},
    {&Monkey::PressBack, 4, 1},           {&Monkey::Idle, 3, 1},
    {&Monkey::GoAway, 1.5f, 0.7f},        {&Monkey::Resize, 0.5f, 0.5f},
    {&Monkey::Restart, 0.15f, 0.15f},     {&Monkey::BreakServer, 1.5f, 1},
    {&Monkey::LetOthersAct, 8, 5},
};

Monkey::Monkey(Journal& journal, const std::filesystem::path& folder, uint64_t seed)
    : _journal(journal), _random(seed), _session(journal, folder, _random.Next()) {
    constexpr float Factors[] = {0.1f, 1, 1, 3};
    constexpr std::string_view Favourites[] = {"playButton",
                                               "playButton",
                                               "playButton",
                                               "multiplayerButton",
                                               "multiplayerButton",
                                               "profileButton",
                                               ""};

    for (const Action& action : Actions) {
        const bool isMainstay = action.act == &Monkey::TapReadyControl || action.act == &Monkey::PlayBotChain;
        // One factor for each action, in table order, because Act looks them up by index. The two
        // mainstays stay at 1, so no run loses its ordinary play; Restart may go from 0.15 to
        // 0.45.
        _temperament.push_back(isMainstay ? 1 : _random.Pick(Factors));
    }
    // The view outlives the local array, because it points at a string literal.
    _favourite = _random.Pick(Favourites);
}

void Monkey::Play(double seconds) {
    constexpr float LongestStretch = 300;
    constexpr int StartBrokenOneIn = 4;

    if (OneIn(_random, StartBrokenOneIn)) {
        BreakServer();
    }
    while (_session.Seconds() < seconds) {
        // Time is tested only between actions, so a long action may overrun both the stretch and
        // the total.
        const double end = std::min(seconds, _session.Seconds() + _random.Range(0.f, LongestStretch));
        while (_session.Seconds() < end) {
            Act();
        }
        _journal.Note("looking for the map");
        FindWayHome(_session, _random);
    }
    _session.Restart(false, {});
}

void Monkey::Act() {
    constexpr float LongestPause = 0.6f;
    constexpr int HurriedOneIn = 3;

    const bool isOnBoard = _session.Topmost() == "GameplayScreen";
    const Action& action = PickWeighted(_random, Actions, [&](const Action& each) {
        // The index comes from the element's address, so the lambda must take it by reference into
        // Actions; a copy would give a meaningless index.
        return (isOnBoard ? each.onBoard : each.inMenus) * _temperament[&each - Actions];
    });
    (this->*action.act)();
    // One time in three there is no pause, and the next action follows at once.
    _session.Wait(OneIn(_random, HurriedOneIn) ? 0 : _random.Range(0.f, LongestPause));
}

void Monkey::TapReadyControl() {
    // With no ready control this does nothing, and Act simply goes on to its pause.
    if (Button* const control = ChooseControl(ReadyControls(_session.Game().GetScene()))) {
        _session.Tap(*control);
    }
}

/// Wherever it is now: in mid-slide, behind the shade or on its way out.
void Monkey::TapAnyControl() {
    const std::vector<Button*> controls = ActiveControls(_session.Game().GetScene());
    if (!controls.empty()) {
        Button& control = *_random.Pick(controls);
        _journal.Note("stab at {}", FullName(control));
        const Vec2 pixel = Reach(control);
        _session.Press(pixel);
        _session.Lift(pixel);
    }
}

void Monkey::TapAnywhere() {
    const Vec2 pixel = AnyPixel();
    _journal.Note("tap at {:.0f},{:.0f}", pixel.x, pixel.y);
    _session.Tap(pixel);
}

/// One control twice, or two of them, within a few frames or within one.
void Monkey::TapTwice() {
    constexpr int MostFramesBetween = 4;
    const std::vector<Button*> controls = ReadyControls(_session.Game().GetScene());
    Button* const first = ChooseControl(controls);
    if (!first) {
        return;
    }
    // Both pixels are found before the first tap, which may remove or move either control. The
    // second control is drawn evenly and does not count as a use.
    const Vec2 secondPixel = Reach(OneIn(_random, 2) ? *first : *_random.Pick(controls));
    const Vec2 firstPixel = Reach(*first);
    // The upper bound is exclusive, so this gives 0 to 4 frames; with 0, both taps share a frame.
    const int frames = _random.Range(0, MostFramesBetween + 1);
    _journal.Note("two taps, {} frames apart", frames);
    _session.Press(firstPixel);
    _session.Lift(firstPixel);
    for (int frame = 0; frame < frames; ++frame) {
        _session.RunFrame();
    }
    _session.Press(secondPixel);
    _session.Lift(secondPixel);
}

void Monkey::HoldControl() {
    constexpr float LongestHold = 2;
    if (Button* const control = ChooseControl(ReadyControls(_session.Game().GetScene()))) {
        _journal.Note("hold {}", FullName(*control));
        // Kept for the lift, since the control may be gone by the end of the hold.
        const Vec2 pixel = Reach(*control);
        _session.Press(pixel);
        if (OneIn(_random, 2)) {
            _session.PressBackKey();
        }
        _session.Wait(_random.Range(0.f, LongestHold));
        _session.Lift(pixel);
    }
}

void Monkey::DragAnywhere() {
    constexpr int MostSteps = 12;
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    _journal.Note("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
    _session.Press(from);
    for (int step = 1, steps = _random.Range(1, MostSteps); step <= steps; ++step) {
        _session.RunFrame();
        // The last step is exactly the end point: with 4 steps the finger passes a quarter, half
        // and three quarters of the way first.
        _session.Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    _session.Lift(to);
}

void Monkey::TurnWheel() {
    constexpr float MostNotches = 20;
    _journal.Note("wheel");
    const Vec2 pixel = AnyPixel();
    _session.Game().GetScene().Wheel(pixel, _random.Range(-MostNotches, MostNotches));
}

void Monkey::Type() {
    constexpr const char* Texts[] = {"er",      "Otter", "Heron",  "ne",
                                     "Mari",    "수달",  "x",      " ",
                                     "%_'\"\\", "{0}",   "\xff\n", "a name that is far too long for anybody"};
    constexpr int MostBackspaces = 30;

    Scene& scene = _session.Game().GetScene();
    // Half the time there are enough backspaces to clear a short entry, otherwise none or one.
    const int backspaces = OneIn(_random, 2) ? MostBackspaces : _random.Range(0, 2);
    const int text = _random.Range(0, static_cast<int>(std::size(Texts)));
    if (scene.FocusedEntry()) {
        // Notes the index and not the text, since one text has an invalid byte and a line break
        // that would spoil the journal. Without a focused entry the keys are still sent, but not
        // noted.
        _journal.Note("{} backspaces, then text {}", backspaces, text);
    }
    for (int count = 0; count < backspaces; ++count) {
        scene.PressBackspace();
    }
    scene.TypeText(Texts[text]);
}

void Monkey::PressBack() {
    constexpr int QuitOneIn = 10;
    const bool wouldQuit = _session.Topmost() == "MapScreen" || _session.Topmost() == "InitialScreen";
    // On these two screens nine presses in ten are dropped, or runs would keep ending up outside
    // the app.
    if (!wouldQuit || OneIn(_random, QuitOneIn)) {
        _session.PressBackKey();
    }
}

void Monkey::Idle() {
    constexpr float LongestSeconds = 4;
    _session.Wait(_random.Range(0.f, LongestSeconds));
}

void Monkey::GoAway() {
    _session.GoAway(AnyTimeAway());
}

void Monkey::Resize() {
    constexpr Vec2 Sizes[] = {{640, 1136}, {360, 800}, {1080, 2400}, {768, 1024}, {1920, 1080}, {120, 90}};
    const Vec2 size = _random.Pick(Sizes);
    _journal.Note("resize to {}x{}", size.x, size.y);
    _session.Game().GetScene().SetScreenSize(size);
}

void Monkey::Restart() {
    const bool killed = OneIn(_random, 2);
    _session.Restart(killed, AnyTimeAway());
}

void Monkey::BreakServer() {
    // None comes up about six times in ten: half the time outright, and as one of five values in
    // the other half.
    _session.SetFault(OneIn(_random, 2) ? FaultyLine::Fault::None
                                        : _random.Pick(ValuesOf<FaultyLine::Fault>));
}

void Monkey::LetOthersAct() {
    _session.LetOthersAct();
}

Button* Monkey::ChooseControl(const std::vector<Button*>& controls) {
    constexpr float FavouriteWeight = 3;
    constexpr float WayBackWeight = 0.15f;
    constexpr float WayOnWeight = 1;

    if (controls.empty()) {
        return nullptr;
    }
    const auto weightOf = [this](Button* control) {
        const std::string& name = control->Name();
        // These weights do not fade with use. The favourite is tested first, so it keeps its 3
        // whatever its name starts with.
        if (name == _favourite || name.starts_with("start") || name.starts_with("resume")) {
            return name == _favourite ? FavouriteWeight : WayOnWeight;
        }
        const bool leadsBack =
            name.starts_with("close") || name.starts_with("cancel") || name.starts_with("backTo");
        // An unused control weighs 1, one used three times 0.25. From the sixth use on, it falls
        // below the 0.15 of a way back.
        return leadsBack ? WayBackWeight : 1 / static_cast<float>(1 + _uses[FullName(*control)]);
    };
    Button* const control = PickWeighted(_random, controls, weightOf);
    // Counted by full name and not by pointer, so the count holds when a screen is built anew.
    ++_uses[FullName(*control)];
    return control;
}

Vec2 Monkey::AnyPixel() {
    // Read at each call, because Resize may have changed the size since the last one.
    const Vec2 size = _session.Game().GetScene().ScreenSize();
    return {_random.Range(0.f, size.x), _random.Range(0.f, size.y)};
}

TimeSpan Monkey::AnyTimeAway() {
    constexpr int Minutes[] = {0, 0, 1, 8, 21, 3 * 60, 25 * 60, 4 * 24 * 60, 400 * 24 * 60};
    constexpr int BackwardOneIn = 4;
    const int minutes = _random.Pick(Minutes);
    // A negative span sets the clock back, so the app also meets times earlier than those it has
    // stored. The longest absence is 400 days either way.
    return TimeSpan::FromMinutes(OneIn(_random, BackwardOneIn) ? -minutes : minutes);
}

}  // namespace glintfall
