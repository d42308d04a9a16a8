// Base of the versus popups whose list comes from the server: the friends, the histories and the ranking.
#pragma once

#include <string>

#include "ui/Popup.h"

namespace glintfall {

class Dialogs;

class LoadedListPopup : public Popup {
protected:
    using Popup::Popup;

    /// The first failure is told as soon as nothing covers the popup, which closes after the dialog. Those of
    /// later reloads say nothing more.
    void ReportLoadError(const Dialogs& dialogs, const std::string& error);

private:
    bool _errorReceived = false;
};

}  // namespace glintfall
