// Finds players by name as the name is typed; a tap on one sends a friend request.
#pragma once

#include "engine/widgets/TextEntry.h"
#include "player/records/ServerReplies.h"
#include "ui/PlayerPicture.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"
#include "ui/RowList.h"
#include "versus/friends/FriendInvitation.h"

namespace glintfall {

class SearchFriendsPopup final : public Popup {
public:
    struct Services {
        FriendInvitation::Services invitation;
        PictureSources pictures;
    };

    SearchFriendsPopup(Node& node, const Services& services);

    /// Only by the close button.
    Event<> Closed;

private:
    void PerformSearch(const std::string& text);
    void OnFriendsFound(const std::vector<SearchUserData>& hits);
    Task AddRows(std::vector<SearchUserData> hits);
    void OnSearchLoadError();
    void ShowNotice(std::string_view term);

    const Services _services;
    FriendInvitation _invitation;
    Button& _closeButton = Bind<Button>("closeButton");
    TextEntry& _inputField = Bind<TextEntry>("inputField");
    RowList& _list = Bind("list").Attach<RowList>();
    LoadingIndicator& _loadingIndicator = _list.CreateIndicator();
    /// Waits for the answer to the present text, and then adds its rows.
    Scope _search;
};

using SearchFriendsPopupFactory = PopupFactory<SearchFriendsPopup>;

}  // namespace glintfall
