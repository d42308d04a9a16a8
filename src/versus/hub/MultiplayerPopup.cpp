/*
 * Shows the player's standing and two badges, and leads on to friends, finished games, rankings
 * and a random match. The badges are drawn from the flags in `_badges`, which the answers to
 * separate checks change one by one. Closing the friends or last games popup starts checks again,
 * as does the callback given to a versus popup. A search for an opponent locks the panel until one
 * of its two answers arrives.
 */
#include "versus/hub/MultiplayerPopup.h"

#include <fmt/core.h>

#include "online/NetworkController.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"
#include "versus/ranking/RankTiers.h"

namespace glintfall {

MultiplayerPopup::MultiplayerPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    OnClick(Bind<Button>("closeButton"), [this] { Close(); });
    OnClick(Bind<Button>("friendsButton"), [this] { ShowFriends(); });
    OnClick(Bind<Button>("lastGamesButton"), [this] { ShowLastGames(); });
    OnClick(Bind<Button>("rankingListButton"),
            [this] { Navigation().ShowPopup(_services.rankingListPopupFactory.Create(), true); });
    OnClick(Bind<Button>("randomOpponentButton"), [this] { PlayRandomOpponent(); });
}

void MultiplayerPopup::Init(const ActiveBadges& badges) {
    // Subscribed before `UpdateBadges` asks for the user. Until that answer comes, the stored user
    // is shown by the direct call below.
    _services.networkController.OnGetUser.Subscribe(*this, [this] { ShowPlayerInfo(); });
    ShowPlayerInfo();
    // Before the history is asked for, which then counts a result that an outage had held back.
    _services.networkController.PostUnsentResults();
    UpdateBadges(badges);
    _services.onCreate();
}

void MultiplayerPopup::CheckHistory() {
    // A failure leaves the badge as it was, as it leaves the friend badge.
    _badgeChecks.CheckHistory(Noting(&ActiveBadges::NewLastGames), std::nullopt, std::nullopt);
}

Callback<> MultiplayerPopup::Refreshing() {
    return {*this, [this] { UpdateBadges(); }};
}

// Shows the given badges at once and lets each answer correct its own flag, in whatever order the
// answers come. The user is fetched as well, so the player's figures are renewed along with the
// badges.
void MultiplayerPopup::UpdateBadges(const ActiveBadges& known) {
    _services.networkController.GetUser();
    _badges = known;
    ShowBadges();
    // A failure leaves its part of the friend badge as it was.
    _badgeChecks.CheckFriendRequests(Noting(&ActiveBadges::FriendsRequestCount), std::nullopt);
    _badgeChecks.CheckGamesRequests(Noting(&ActiveBadges::GameRequestCount), std::nullopt);
    CheckHistory();
    // The next automatic refresh is timed from here, so one made by hand or by a closed popup is
    // not followed by another right away.
    _autoRefresh.Restart();
}

// Makes one handler serve all three checks: the pointer to member says which flag the answer sets.
// Bound to this popup, it then redraws both badges.
Callback<bool> MultiplayerPopup::Noting(bool ActiveBadges::* flag) {
    return {*this, [this, flag](bool isNews) {
                _badges.*flag = isNews;
                ShowBadges();
            }};
}

void MultiplayerPopup::ShowBadges() {
    // One badge stands for two flags. If there are no friend requests but a game request waits, it
    // stays lit, which is why the flags are kept apart.
    _friendRequestBadge.SetActive(_badges.FriendsRequestCount || _badges.GameRequestCount);
    _lastGamesBadge.SetActive(_badges.NewLastGames);
}

// Reads the stored user afresh on each call, so it serves both the opening and every later
// `OnGetUser`.
void MultiplayerPopup::ShowPlayerInfo() {
    const UserData& user = _services.player.GetUserInfo().user;
    _playerInfoText.SetText(fmt::format("{}: {}\n{}: {}\n{}: {}\n{} {}", Term("won"), user.gamesWonCount,
                                        Term("rank"), user.level, Term("best_rank"), user.topLevel,
                                        user.score, Term("points")));
    _playerName.SetText(user.username);
    _picture.Show(user.avatar, user.facebookId);
    _medal.SetSprite(MedalOf(user.level));
}

void MultiplayerPopup::ShowFriends() {
    FriendsPopup& popup = _services.friendsPopupFactory.Create();
    // Requests may have been answered in there, so everything is asked for again, not just the
    // friend flag.
    popup.Closed.Subscribe(*this, [this](IClosed&) { UpdateBadges(); });
    Navigation().ShowPopup(popup, true);
}

void MultiplayerPopup::ShowLastGames() {
    LastGamesPopup& popup = _services.lastGamesPopupFactory.Create();
    popup.Closed.Subscribe(*this, [this](IClosed&) {
        // The popup's load counts the finished games as seen, so the badge goes out at once
        // without waiting for the network. The check after it can light the badge again if there
        // is news.
        _badges.NewLastGames = false;
        ShowBadges();
        CheckHistory();
    });
    Navigation().ShowPopup(popup, true);
}

void MultiplayerPopup::PlayRandomOpponent() {
    constexpr int ShortTimeout = 5;
    // Both callbacks start the same request and differ only in how long it may take: 5 for the
    // first, the network's default for the second.
    _services.gate.Pass({*this, [this] { RequestOpponent(ShortTimeout); }},
                        {*this, [this] { RequestOpponent(NetworkController::DefaultTimeout); }},
                        ShortTimeout);
}

void MultiplayerPopup::RequestOpponent(int timeout) {
    NetworkController& network = _services.networkController;
    // Both answers are awaited in one scope, and the subscriptions come before the request is
    // sent. Whichever arrives first ends the other through `EndRequest`.
    network.OnGetRandomOpponentCompleted.Subscribe(
        _opponentRequest, [this](const RandomOpponentGameData& game) {
            EndRequest();
            // The versus popup receives the refresh callback, through which it can have the badges
            // and the player's figures renewed here.
            Navigation().ShowPopup(_services.versusPopupFactory.Create(game, false, Refreshing()), true);
        });
    network.OnGetRandomOpponentFailed.Subscribe(_opponentRequest, [this] {
        EndRequest();
        Navigation().ShowPopup(_services.dialogs.CreateError(), false);
    });
    // Keeps a second tap from starting another request while this one runs.
    _panel.SetInteractable(false);
    _services.dialogs.ShowBusy();
    network.GetRandomOpponent(timeout);
}

// Undoes all that `RequestOpponent` set up. Both outcomes call it before showing their popup, so
// the busy sign is gone and the panel is usable again by then.
void MultiplayerPopup::EndRequest() {
    _opponentRequest.Cancel();
    _panel.SetInteractable(true);
    _services.dialogs.HideBusy();
}

}  // namespace glintfall
