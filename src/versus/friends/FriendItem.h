// A player's row in the friends list or in the search.
#pragma once

#include <optional>
#include <variant>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/records/ServerReplies.h"
#include "player/records/UserData.h"
#include "ui/PlayerPicture.h"

namespace glintfall {

class FriendItem final : public Behaviour {
public:
    FriendItem(Node& node, PictureSources pictures);

    void Init(const FriendData& friendData);
    void Init(const FriendRequestData& request);
    void Init(const SearchUserData& hit);

    /// What the row stands for, or null if it stands for something else.
    template <class T>
    const T* Content() const {
        return std::get_if<T>(&_itemContent);
    }

    /// The friend's challenge that waits for the player. The row is marked while there is one.
    const std::optional<RandomOpponentGameData>& OpponentGame() const { return _opponentGame; }
    void SetOpponentGame(std::optional<RandomOpponentGameData> game);
    /// Whether the player has started a turn of a challenge between the two, either's, which is open still:
    /// that match cannot be played again, nor another begun.
    bool TurnStarted() const { return _turnStarted; }
    void SetTurnStarted(bool started) { _turnStarted = started; }

    Button& GetButton() const { return _button; }

private:
    std::variant<std::monostate, FriendData, FriendRequestData, SearchUserData> _itemContent;
    std::optional<RandomOpponentGameData> _opponentGame;
    bool _turnStarted = false;
    PlayerPicture& _picture;
    Text& _name = Bind<Text>("name");
    Node& _alertImg = Bind("alertImg");
    Button& _button = Bind<Button>(GetNode().Name());
};

}  // namespace glintfall
