/*
 * Searches anew at each change of the typed text and fills the list with the players found.
 * Everything that waits for an answer, and the task that adds the rows, lives in `_search`, so
 * cancelling that one scope ends the previous search. The list shows either rows or a single
 * notice. A tap on a row hands that player to `_invitation`.
 */
#include "versus/friends/SearchFriendsPopup.h"

#include "base/Text.h"
#include "online/NetworkController.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"
#include "versus/friends/FriendItem.h"

namespace glintfall {
namespace {

constexpr size_t ShortestSearch = 2;

// Counts a character above 0xFFFF as two, so one emoji already reaches the minimum of 2, while "é"
// counts as 1 although it takes two bytes in UTF-8.
size_t Utf16Length(std::string_view text) {
    constexpr char32_t LargestSingleUnit = 0xFFFF;
    size_t length = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        length += character > LargestSingleUnit ? 2 : 1;
    }
    return length;
}

}  // namespace

SearchFriendsPopup::SearchFriendsPopup(Node& node, const Services& services)
    : Popup(node), _services(services), _invitation(services.invitation, [this] {
          _services.invitation.dialogs.ShowNotice("invite_successfull");
      }) {
    OnClick(_closeButton, [this] {
        Close();
        Closed.Raise();
    });
    _inputField.ValueChanged.Subscribe(*this, [this](const std::string& text) { PerformSearch(text); });
    ShowNotice("enter_email_user");
}

void SearchFriendsPopup::PerformSearch(const std::string& text) {
    // Comes before the length check, so that text cut down to one character also stops the old
    // search from replacing the notice.
    _search.Cancel();
    if (Utf16Length(text) < ShortestSearch) {
        ShowNotice(text.empty() ? "enter_email_user" : "min_2_chars");
        return;
    }
    NetworkController& network = _services.invitation.networkController;
    network.OnLoadedSearchUserData.Subscribe(_search, [this](const auto& hits) { OnFriendsFound(hits); });
    network.OnSearchUserDataLoadError.Subscribe(_search, [this](const std::string&) { OnSearchLoadError(); });
    _loadingIndicator.StartAnimation();
    network.GetFoundFriendsList(text);
}

void SearchFriendsPopup::OnFriendsFound(const std::vector<SearchUserData>& hits) {
    if (hits.empty()) {
        ShowNotice("no_players_found");
        return;
    }
    _loadingIndicator.Stop();
    _list.Clear();
    StartTask(_search, AddRows(hits));
}

// Takes the hits by value because the task runs on over later frames, when the network's list may
// be gone. It adds one row a frame.
Task SearchFriendsPopup::AddRows(std::vector<SearchUserData> hits) {
    for (const SearchUserData& hit : hits) {
        FriendItem& item = _list.Add("Friends/SearchItem").Attach<FriendItem>(_services.pictures);
        item.Init(hit);
        // The tap can come after the task has ended, so the handler keeps its own copy of the hit.
        OnClick(item, item.GetButton(), [this, hit] { _invitation.Ask(hit.ID, hit.Username); });
        co_await NextFrame();
    }
}

void SearchFriendsPopup::OnSearchLoadError() {
    ShowNotice("no_players_found");
    // Belongs to the search, so new typing before the popup is in front drops the error dialog.
    WhenInFront(_search,
                [this] { Navigation().HidePopupAndOpen(_services.invitation.dialogs.CreateError(), false); });
}

void SearchFriendsPopup::ShowNotice(std::string_view term) {
    _loadingIndicator.Stop();
    _list.Clear();
    _list.AddNotice(term);
}

}  // namespace glintfall
