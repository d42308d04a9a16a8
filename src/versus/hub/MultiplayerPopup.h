// The versus hub: the player's standing, and the ways to a game, the friends, the history and the ranking.
#pragma once

#include "ui/AutoRefresh.h"
#include "versus/ActiveBadges.h"
#include "versus/BadgeChecks.h"
#include "versus/friends/FriendsPopup.h"
#include "versus/history/LastGamesPopup.h"
#include "versus/hub/VersusGate.h"
#include "versus/match/VersusPopup.h"
#include "versus/ranking/RankingListPopup.h"

namespace glintfall {

class MultiplayerPopup final : public Popup, public IClosed {
public:
    struct Services {
        Player& player;
        NetworkController& networkController;
        const Dialogs& dialogs;
        PictureSources pictures;
        Event<>& pushReceived;
        VersusGate& gate;
        const FriendsPopupFactory& friendsPopupFactory;
        const VersusPopupFactory& versusPopupFactory;
        const LastGamesPopupFactory& lastGamesPopupFactory;
        const RankingListPopupFactory& rankingListPopupFactory;
        /// Runs at the end of `Init`.
        std::function<void()> onCreate;
    };

    MultiplayerPopup(Node& node, const Services& services);

    /// `badges` is what the map knows already; each of them shows until the server has answered it.
    void Init(const ActiveBadges& badges);
    void CheckHistory();

private:
    void OnDisposed() override { Closed.Raise(*this); }

    Callback<> Refreshing();
    /// Shows `known` until the answers replace it.
    void UpdateBadges(const ActiveBadges& known = {});
    /// Stores an answer in `flag`, and shows it.
    Callback<bool> Noting(bool ActiveBadges::* flag);
    void ShowBadges();
    void ShowPlayerInfo();

    void ShowFriends();
    void ShowLastGames();

    void PlayRandomOpponent();
    void RequestOpponent(int timeout);
    void EndRequest();

    const Services _services;
    Node& _panel = Bind("panel");
    Text& _playerInfoText = Bind<Text>("playerInfoText");
    Text& _playerName = Bind<Text>("playerName");
    Image& _medal = Bind<Image>("medal");
    PlayerPicture& _picture = Bind("picture").Attach<PlayerPicture>(_services.pictures);
    Node& _friendRequestBadge = Bind("friendRequestBadge");
    Node& _lastGamesBadge = Bind("lastGamesBadge");
    /// What the badges show: a friend request and a friend's challenge each light the friend badge.
    ActiveBadges _badges;
    BadgeChecks _badgeChecks{_services.networkController, _services.player};
    AutoRefresh& _autoRefresh = GetNode().Attach<AutoRefresh>(_services.pushReceived, Refreshing());
    Scope _opponentRequest;
};

using MultiplayerPopupFactory = PopupFactory<MultiplayerPopup>;

}  // namespace glintfall
