// What the monkey does on a level's board.
#include "base/Enum.h"
#include "chain/Chain.h"
#include "chain/headless/RandomChain.h"
#include "drive/Board.h"
#include "drive/Screen.h"
#include "monkey/Monkey.h"
#include "monkey/Odds.h"
#include "playtest/Bot.h"
#include "presentation/board/GameBoardView.h"
#include "presentation/level/GameplayScreen.h"

namespace glintfall {

// AwaitBoard gives null if the board takes no touch in time, and then no move is made. The bot is
// made anew for each move and takes its seed from `_random`.
void Monkey::PlayBotChain() {
    if (const GameplayScreen* const level = AwaitBoard()) {
        DragThrough(Bot(_random.Next()).ChooseChain(level->GetContexts()));
    }
}

/// Without waiting for the last move to play out.
void Monkey::PlayRandomChain() {
    constexpr int Longest = 15;
    // A level must be on here: what FindLevel returns is used without a check.
    const Contexts& contexts = FindLevel(_session.Game())->GetContexts();
    if (contexts.gameState.isInitialize()) {
        DragThrough(FindRandomChain(contexts.game, _random, _random.Range(ShortestChain, Longest)));
    }
}

void Monkey::UseBooster() {
    if (!AwaitBoard()) {
        return;
    }
    std::vector<Button*> boosters = ReadyControls(_session.Game().GetScene());
    // A ready control counts as a booster button if its name parses as a BoosterType.
    std::erase_if(boosters, [](const Button* control) { return !ParseEnum<BoosterType>(control->Name()); });
    if (boosters.empty()) {
        return;
    }
    _session.Tap(*_random.Pick(boosters));
    // Looked up only now, since Tap runs frames and any of them may restart the game.
    if (const GameplayScreen* const level = FindLevel(_session.Game())) {
        const GameBoardComponent& board = level->GetContexts().game.gameBoard();
        const IntVector2 cell = {_random.Range(0, board.columns), _random.Range(0, board.rows)};
        // The drawn cell need not exist on the board, and then nothing is dragged.
        if (level->BoardView().GetGridCell(cell)) {
            DragThrough({cell});
        }
    }
}

/// Waits for the last moment of a timed level, and starts something that the end will cut into.
void Monkey::RunDownTheClock() {
    constexpr float LongestWait = 120;
    constexpr float LastMoment = 1;

    const GameStateContext& state = FindLevel(_session.Game())->GetContexts().gameState;
    // A level without a time limit gets 0, which the next test turns away. With a limit of 60 s
    // and 12.5 s played, 47.5 s are left.
    const float left =
        state.hasMaxSeconds() ? static_cast<float>(state.maxSeconds().value) - state.seconds().value : 0;
    if (left <= LastMoment || left > LongestWait || state.isPaused()) {
        return;
    }
    _journal.Note("running down the clock");
    _journal.Reached("(last moment of a timed level)");
    // With 47.5 s left and 0.4 drawn, the wait is 47.1 s, so the act starts with a fraction of a
    // second on the clock.
    _session.Wait(left - _random.Range(0.f, LastMoment));
    constexpr void (Monkey::* LastActs[])() = {&Monkey::UseBooster, &Monkey::UseBooster,
                                               &Monkey::PlayBotChain, &Monkey::TapReadyControl};
    (this->*_random.Pick(LastActs))();
}

GameplayScreen* Monkey::AwaitBoard() {
    constexpr double Patience = 2;
    const auto takesTouch = [this] {
        const GameplayScreen* const level = FindLevel(_session.Game());
        return level && level->TakesTouch();
    };
    // Found again after the wait, whose frames may have replaced the game.
    return _session.WaitFor(takesTouch, Patience) ? FindLevel(_session.Game()) : nullptr;
}

void Monkey::DragThrough(const std::vector<IntVector2>& cells) {
    constexpr int InterruptedOneIn = 25;
    constexpr void (Monkey::* Interruptions[])() = {&Monkey::PressBack, &Monkey::GoAway, &Monkey::Resize,
                                                    &Monkey::Idle};
    if (cells.empty()) {
        return;
    }
    std::string text;
    std::vector<Vec2> pixels;
    for (const IntVector2 cell : cells) {
        text += fmt::format(" {},{}", cell.x, cell.y);
        // Worked out for the whole chain before the first frame runs, so the drag does not depend
        // on the board still being there.
        pixels.push_back(PixelOfCell(_session.Game(), cell));
    }
    _journal.Note("chain{}", text);
    _session.Press(pixels.front());
    for (const Vec2 pixel : pixels) {
        _session.Move(pixel);
        _session.RunFrame();
    }
    // The finger is still down here. The lift that follows uses the pixel worked out earlier,
    // whatever the interruption has changed.
    if (OneIn(_random, InterruptedOneIn)) {
        (this->*_random.Pick(Interruptions))();
    }
    _session.Lift(pixels.back());
}

}  // namespace glintfall
