/*
 * Loads the friends list in stages and acts on what the player picks from it. UpdateFriends asks
 * for friend requests, OnRequestsLoaded then asks for the friends, and FriendListLoaded adds their
 * rows and asks for the open games, which MarkChallenges matches to the rows. The scope `_load`
 * holds the stage under way, and EndLoad or a fresh start cancels it. Clicks on rows open cards
 * whose events come back here to answer a request, start a match or remove a friend.
 */
#include "versus/friends/FriendsPopup.h"

#include "base/Log.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"
#include "versus/BadgeChecks.h"

namespace glintfall {

FriendsPopup::FriendsPopup(Node& node, const Services& services)
    : LoadedListPopup(node), _services(services) {
    OnClick(_closeButton, [this] { Close(); });
}

void FriendsPopup::Init() {
    // Bound to the popup and not to `_load`, because the games arrive after EndLoad has cancelled
    // that scope. Subscribed before the first load, so its answer is not missed.
    _services.networkController.OnGetOpponents.Subscribe(
        *this, [this](const auto& games) { MarkChallenges(games); });
    LoadFriends();
}

void FriendsPopup::OnFriendInfoPopupOnClosed() {
    if (GetNode().IsActive()) {
        UpdateFriends();
    }
}

Callback<> FriendsPopup::Reloading() {
    // Owned by the popup, so it can be handed to a match as its completion callback.
    return {*this, [this] { LoadFriends(); }};
}

void FriendsPopup::LoadFriends() {
    // A load is under way already, so a further reload just stops its indicator and lets the first
    // one finish.
    if (_loading) {
        _indicator.Stop();
        return;
    }
    _loading = true;
    UpdateFriends();
    _indicator.StartAnimation();  // only now is the list back at its top
    _autoRefresh.Restart();
}

void FriendsPopup::UpdateFriends() {
    _list.Clear();
    // Drops the replies and the retry timer of an earlier load, which would otherwise add their
    // rows to the cleared list.
    _load.Cancel();
    NetworkController& network = _services.networkController;
    network.OnFriendsRequestRecived.Subscribe(_load,
                                              [this](const auto& requests) { OnRequestsLoaded(requests); });
    // A failure counts as no requests, so the friends are still loaded.
    network.OnFriendsRequestRecivedError.Subscribe(_load,
                                                   [this](const std::string&) { OnRequestsLoaded({}); });
    network.GetFriendsRequestList();
}

void FriendsPopup::OnRequestsLoaded(const std::vector<FriendRequestData>& requests) {
    // Ends the wait for the first stage, so that the same scope can serve the second.
    _load.Cancel();
    if (!requests.empty()) {
        _list.Add("Friends/RequestsHeader");
        for (const FriendRequestData& request : requests) {
            FriendItem& item = AddItem("Friends/RequestItem");
            item.Init(request);
            // The row owns the handler that captures it by reference. The same holds for the
            // friend rows.
            OnClick(item, item.GetButton(),
                    [this, &item] { ShowRequest(*item.Content<FriendRequestData>()); });
        }
        _list.Add("Friends/FriendsHeader");
    }
    _services.networkController.GetFriendList(
        {_load, [this](const NetworkController::Friends& friends) { FriendListLoaded(friends); }},
        {_load, [this](const std::string& error) { OnFriendLoadError(error); }});
    // If another screen asks for the friends meanwhile, the answer goes to that screen alone. Without a
    // second try this list would stay empty and refuse every reload.
    constexpr double LongestWait = 3 * NetworkController::DefaultTimeout;
    Delay(_load, LongestWait, [this] { UpdateFriends(); });
}

void FriendsPopup::FriendListLoaded(const NetworkController::Friends& friends) {
    Log::Info("Friends loaded: {}", friends.size());
    // Reloads come through here again, so the handler is added once. Until the first successful
    // load, the button has none.
    if (!_searchFriendsButton.HasHandler()) {
        OnClick(_searchFriendsButton,
                [this] { Navigation().ShowPopup(_services.searchFriendsPopupFactory.Create(), true); });
    }
    if (friends.empty()) {
        _list.AddNotice("no_friends");
    }
    for (const FriendData& friendData : friends) {
        FriendItem& item = AddItem("Friends/FriendItem");
        item.Init(friendData);
        OnClick(item, item.GetButton(), [this, &item] { ShowFriend(item); });
    }
    // Asked for after the rows are added, since MarkChallenges looks for the friends among them.
    _services.networkController.GetOpponents();
    EndLoad();
}

void FriendsPopup::OnFriendLoadError(const std::string& error) {
    EndLoad();
    _list.AddNotice("no_friends");
    ReportLoadError(_services.dialogs, error);
}

void FriendsPopup::EndLoad() {
    // Cancels the retry timer as well, which would otherwise load the list again after it is
    // complete.
    _load.Cancel();
    _indicator.Stop();
    _loading = false;
}

void FriendsPopup::MarkChallenges(const std::vector<RandomOpponentGameData>& openGames) {
    const Player& player = _services.player;
    const int userId = player.GetUserInfo().user.id;
    for (const Node* const row : _list.Rows()) {
        FriendItem* const item = row->Get<FriendItem>();
        // Headers and notices have no FriendItem, and request rows hold another kind of content;
        // both are passed over.
        if (const FriendData* const friendData = item ? item->Content<FriendData>() : nullptr) {
            const auto game = std::ranges::find_if(openGames, [&](const RandomOpponentGameData& each) {
                // The friend must be the creator here, whereas a started turn below counts
                // whichever of the two created the game.
                return IsWaitingChallenge(each, player) && each.creatorId == friendData->id;
            });
            // Rows without a match get `nullopt`, so a challenge that is gone loses its mark on
            // the next answer.
            item->SetOpponentGame(game == openGames.end() ? std::nullopt : std::optional(*game));
            item->SetTurnStarted(std::ranges::any_of(openGames, [&](const RandomOpponentGameData& each) {
                return each.fromFriendRequest && each.IsStartedBy(userId) &&
                       (each.creatorId == friendData->id || each.opponentId == friendData->id);
            }));
        }
    }
    // Moving the unchallenged friends to the end brings the challengers to the front of the
    // friends, while headers and requests stay ahead. With friends A and B and a challenge from B,
    // A is moved and B comes first.
    _list.MoveToEnd([](const Node& row) {
        const FriendItem* const item = row.Get<FriendItem>();
        return item && item->Content<FriendData>() && !item->OpponentGame();
    });
}

FriendItem& FriendsPopup::AddItem(std::string_view templatePath) {
    return _list.Add(templatePath).Attach<FriendItem>(_services.pictures);
}

void FriendsPopup::ShowRequest(const FriendRequestData& request) {
    FriendRequestPopup& popup = _services.friendRequestPopupFactory.Create(request);
    popup.AccceptClicked.Subscribe(*this,
                                   [this](const FriendRequestData& each) { AnswerRequest(each.Id, true); });
    popup.DenyClicked.Subscribe(*this,
                                [this](const FriendRequestData& each) { AnswerRequest(each.Id, false); });
    Navigation().ShowPopup(popup, true);
}

void FriendsPopup::AnswerRequest(int requestId, bool accept) {
    // Both callbacks hide the overlay first, since ShowBusy below runs whichever answer is sent.
    const Callback<> onDone(*this, [this] {
        _services.dialogs.HideBusy();
        Close();
        UpdateFriends();
    });
    const NetworkController::ErrorCallback onError(*this, [this](const std::string&) {
        _services.dialogs.HideBusy();
        _services.dialogs.ShowError();
    });
    _services.dialogs.ShowBusy();
    if (accept) {
        _services.networkController.AcceptFriend(requestId, onDone, onError);
    } else {
        _services.networkController.DenyFriend(requestId, onDone, onError);
    }
}

void FriendsPopup::ShowFriend(const FriendItem& item) {
    const FriendGames& games = _services.games;
    FriendInfoPopup& card =
        _services.friendInfoPopupFactory.Create(*item.Content<FriendData>(), item.OpponentGame());
    // Until that match closes, neither it nor a new one can be played.
    const auto unlessTurnStarted = [this, turnStarted = item.TurnStarted()](Callback<> play) {
        if (turnStarted) {
            _services.dialogs.ShowError("game_closed");
        } else {
            _services.games.passGate(std::move(play));
        }
    };
    card.NewGameClicked.Subscribe(*this, [this, unlessTurnStarted](const FriendData& friendData) {
        unlessTurnStarted({*this, [this, id = friendData.id] { Challenge(id); }});
    });
    card.AcceptChallangeClicked.Subscribe(
        *this, [this, &games, unlessTurnStarted](const FriendData&, const RandomOpponentGameData& game) {
            // The game is copied, as the gate may call back after the card that raised it is gone.
            // The list reloads when the match completes.
            unlessTurnStarted({*this, [this, &games, game] { games.playMatch(game, Reloading()); }});
        });
    card.LastGameClicked.Subscribe(*this, games.showHistory);
    card.RemoveFriendClicked.Subscribe(*this,
                                       [this](const FriendData& friendData) { AskToRemove(friendData.id); });
    Navigation().ShowPopup(card, true);
}

void FriendsPopup::Challenge(int friendId) {
    const auto onFinish = [this](const RandomOpponentGameData& game) {
        _services.dialogs.HideBusy();
        _services.games.playMatch(game, {});
    };
    const auto onError = [this](const std::string& error) {
        _services.dialogs.HideBusy();
        // This refusal gets a message of its own and leaves out the closing that other errors
        // bring.
        if (error == "game_already_open") {
            _services.dialogs.ShowError("wait_for_friend_play_back");
        } else {
            _services.dialogs.ShowErrorAndClose(error);
        }
    };
    _services.dialogs.ShowBusy();
    _services.networkController.RequestOnGameToOpponent(friendId, {*this, onFinish}, {*this, onError});
}

void FriendsPopup::AskToRemove(int friendId) {
    _services.dialogs.Confirm(Term("delete_friend_question"),
                              {*this, [this, friendId] { RemoveFriend(friendId); }});
}

void FriendsPopup::RemoveFriend(int friendId) {
    NetworkController& network = _services.networkController;
    // Shared by success and by a friendship that is already gone. It ends both subscriptions,
    // hides the overlay and the top popup, then reloads, so the friend's row disappears.
    const auto removed = [this] {
        _removal.Cancel();
        _services.dialogs.HideBusy();
        Navigation().HidePopup(true, true);
        UpdateFriends();
    };
    // Subscribed before the request is sent. Both events share `_removal`, so the first reply ends
    // the wait for the other.
    network.DeleteFriendRequestCompleted.Subscribe(_removal, removed);
    network.DeleteFriendRequestError.Subscribe(_removal, [this, removed](const std::string& code) {
        // The server has no such friendship: the friend has ended it first.
        if (code == "not_found") {
            removed();
            return;
        }
        _removal.Cancel();
        _services.dialogs.HideBusy();
        _services.dialogs.ShowErrorAndClose("");
    });
    _services.dialogs.ShowBusy();
    network.DeleteFriend(friendId);
}

}  // namespace glintfall
