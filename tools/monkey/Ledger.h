// Follows the player's progress and holdings through a run, restarts and all. Progress may only grow, and
// every change of coins or stocks needs its reason. Whatever breaks that throws a `Finding`.
#pragma once

#include <optional>
#include <vector>

#include "drive/HeadlessGame.h"
#include "monkey/Holdings.h"
#include "monkey/Journal.h"
#include "player/records/UserData.h"

namespace glintfall {

class Button;
class GameplayScreen;

class Ledger : public Owner {
public:
    explicit Ledger(const Journal& journal) : _journal(journal) {}

    /// At each start of the game. What it has loaded must be what the last one had.
    void Follow(HeadlessGame& game);
    /// Just before the finger lifts from a control that it has pressed.
    void ExpectClick(Button& control);
    /// After each input and each frame.
    void Check();
    /// After each frame: what was paid for must have arrived.
    void CountFrame();

private:
    /// A pack from the store, which arrives some frames after the click that paid for it.
    struct Delivery {
        Holdings goods;
        int framesLeft = 0;
    };

    void Open();
    void CheckProgress();
    void Explain(const Holdings& change);
    bool ExplainAsBoosterUse(const Holdings& change);
    bool ExplainAsStartBoosters(const Holdings& change);
    void WatchLevel();

    const Journal& _journal;
    HeadlessGame* _game = nullptr;

    int _currentLevel = 0;
    int _buckets = 0;
    std::vector<LevelData> _records;
    Holdings _holdings;

    std::string _click;
    std::vector<Holdings> _outcomesOfClick;
    std::string _productOnSheet;
    std::optional<Delivery> _delivery;

    /// The boosters whose buttons were clicked for the coming level, as the change that placing them makes.
    Holdings _startBoosters;
    Weak<GameplayScreen> _levelWithStartBoosters;
    /// The in-level booster in the player's hand, and whether it has been paid for.
    std::optional<Good> _boosterInHand;
    bool _boosterSpent = false;
};

}  // namespace glintfall
