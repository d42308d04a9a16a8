// What the two history popups share: the list, its spinner and its reloads.
#pragma once

#include <optional>

#include "ui/AutoRefresh.h"
#include "ui/PlayerPicture.h"
#include "ui/RowList.h"
#include "versus/LoadedListPopup.h"
#include "versus/history/MultiplayerHistoryViewModel.h"

namespace glintfall {

class Dialogs;

// Derived popups pass their choice of pushes to the constructor and call `Load` from their own
// `Init`. The list, the spinner and the handling of errors stay private here.
class HistoryPopup : public LoadedListPopup {
public:
    struct Services {
        MultiplayerHistoryViewModel::Services history;
        const Dialogs& dialogs;
        PictureSources pictures;
        Event<>& pushReceived;
    };

protected:
    // `Reload` also refreshes the list when a push arrives; `Ignore` leaves out that trigger
    // alone.
    enum class Pushes { Reload, Ignore };

    HistoryPopup(Node& node, const Services& services, Pushes pushes);

    /// Once, from `Init`.
    void Load(int friendId);
    // Valid only after `Load`, since the optional is empty until then.
    MultiplayerHistoryViewModel& ViewModel() { return *_historyViewModel; }

private:
    // May be handed out before the model exists, because the model is looked up when the callback
    // runs.
    Callback<> Reloading();
    void ShowItems(const MultiplayerHistoryViewModel::Items& items);
    void OnLoadError(const std::string& error);

    const Services _services;
    RowList& _list = Bind("list").Attach<RowList>();
    LoadingIndicator& _indicator = _list.CreateIndicator(Reloading());
    AutoRefresh& _autoRefresh;
    std::optional<MultiplayerHistoryViewModel> _historyViewModel;
};

}  // namespace glintfall
