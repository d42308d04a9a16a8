// Base of the popups in which the player opens three of several treasures.
#pragma once

#include <vector>

#include "popups/rewards/Reward.h"
#include "ui/Popup.h"

namespace glintfall {

/// A pick is counted and granted at the press, so that both are stored together whatever happens next; only
/// its label waits for the lid to open. The count is the player's, so a popup closed half-way is resumed.
class TreasurePickPopup : public Popup {
public:
    static constexpr int TreasuresToCollect = 3;

    void Init();

    /// After the last pick.
    Event<> AllCollected;

protected:
    TreasurePickPopup(Node& node, Player& player);

    virtual int Picked() const = 0;
    virtual void SetPicked(int count) = 0;
    virtual Reward DrawReward() = 0;
    /// Uses up whatever the treasures came from.
    virtual void Collect() = 0;
    virtual bool WasCollected() const { return false; }

    Player& _player;

private:
    void Pick(Button& treasure);
    void Reveal(Node& treasure, Reward reward);
    void SetMessageText(int picked);

    Button& _closeButton = Bind<Button>("closeButton");
    std::vector<Button*> _treasureButtons = BindAll<Button>("treasureButtons");
    Text& _message = Bind<Text>("message");
    bool _allCollected = false;
};

}  // namespace glintfall
