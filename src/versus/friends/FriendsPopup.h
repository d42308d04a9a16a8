// The player's friends and the friend requests sent to the player, and all that can be done with them.
#pragma once

#include "online/NetworkController.h"
#include "ui/AutoRefresh.h"
#include "ui/RowList.h"
#include "versus/LoadedListPopup.h"
#include "versus/friends/FriendGames.h"
#include "versus/friends/FriendInfoPopup.h"
#include "versus/friends/FriendItem.h"
#include "versus/friends/FriendRequestPopup.h"
#include "versus/friends/SearchFriendsPopup.h"

namespace glintfall {

class FriendsPopup final : public LoadedListPopup, public IClosed {
public:
    struct Services {
        const Dialogs& dialogs;
        NetworkController& networkController;
        const Player& player;
        PictureSources pictures;
        Event<>& pushReceived;
        const FriendRequestPopupFactory& friendRequestPopupFactory;
        const FriendInfoPopupFactory& friendInfoPopupFactory;
        const SearchFriendsPopupFactory& searchFriendsPopupFactory;
        const FriendGames& games;
    };

    FriendsPopup(Node& node, const Services& services);

    void Init();
    /// Rebuilds the list after a friend's card. It is not connected: a removal does that itself.
    void OnFriendInfoPopupOnClosed();

private:
    void OnDisposed() override { Closed.Raise(*this); }
    Callback<> Reloading();

    // The list is built in three steps: the requests, the friends, and the marks of waiting challenges.
    void LoadFriends();
    void UpdateFriends();
    void OnRequestsLoaded(const std::vector<FriendRequestData>& requests);
    void FriendListLoaded(const NetworkController::Friends& friends);
    void OnFriendLoadError(const std::string& error);
    void EndLoad();
    void MarkChallenges(const std::vector<RandomOpponentGameData>& openGames);
    FriendItem& AddItem(std::string_view templatePath);

    void ShowRequest(const FriendRequestData& request);
    void AnswerRequest(int requestId, bool accept);

    void ShowFriend(const FriendItem& item);
    void Challenge(int friendId);
    void AskToRemove(int friendId);
    void RemoveFriend(int friendId);

    const Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _searchFriendsButton = Bind<Button>("searchFriendsButton");
    RowList& _list = Bind("list").Attach<RowList>();
    LoadingIndicator& _indicator = _list.CreateIndicator(Reloading());
    AutoRefresh& _autoRefresh = GetNode().Attach<AutoRefresh>(_services.pushReceived, Reloading());
    /// These wait for the present step of a load, and for a removal.
    Scope _load;
    Scope _removal;
    bool _loading = false;
};

using FriendsPopupFactory = PopupFactory<FriendsPopup>;

}  // namespace glintfall
