/*
 * Connects a history view model to a list of rows. `Load` creates the model, which starts loading
 * at once; its two events then either rebuild the list or report the error, and both stop the
 * spinner. The spinner and the automatic refresh share the callback from `Reloading`.
 */
#include "versus/history/HistoryPopup.h"

#include "versus/history/LastGamesComponent.h"

namespace glintfall {

HistoryPopup::HistoryPopup(Node& node, const Services& services, Pushes pushes)
    : LoadedListPopup(node),
      _services(services),
      _autoRefresh(pushes == Pushes::Reload ? node.Attach<AutoRefresh>(services.pushReceived, Reloading())
                                            : node.Attach<AutoRefresh>(Reloading())) {
    OnClick(Bind<Button>("closeButton"), [this] { Close(); });
}

void HistoryPopup::Load(int friendId) {
    _historyViewModel.emplace(_services.history, friendId);
    // The model's constructor has already begun the load, so this relies on the answer coming
    // later than these subscriptions.
    ViewModel().ItemsUpdated.Subscribe(*this, [this](const auto& items) { ShowItems(items); });
    ViewModel().LoadError.Subscribe(*this, [this](const std::string& error) { OnLoadError(error); });
    _indicator.StartAnimation();
}

Callback<> HistoryPopup::Reloading() {
    return {*this, [this] { ViewModel().LoadHistory(); }};
}

void HistoryPopup::ShowItems(const MultiplayerHistoryViewModel::Items& items) {
    // Counts the wait for the next refresh from this update, whether a reload or a change of tab
    // caused it.
    _autoRefresh.Restart();
    _list.Clear();
    for (const MultiplayerHistoryItemViewModel& item : items) {
        _list.Add("Versus/HistoryItem").Attach<LastGamesComponent>().Init(item);
    }
    if (items.empty()) {
        _list.AddNotice("no_games");
    }
    _indicator.Stop();
}

void HistoryPopup::OnLoadError(const std::string& error) {
    _indicator.Stop();
    ReportLoadError(_services.dialogs, error);
}

}  // namespace glintfall
