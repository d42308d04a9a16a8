/*
 * Turns repeated load failures of a server list into a single dialog.
 */
#include "versus/LoadedListPopup.h"

#include <utility>

#include "popups/dialogs/Dialogs.h"

namespace glintfall {

void LoadedListPopup::ReportLoadError(const Dialogs& dialogs, const std::string& error) {
    // `exchange` hands back the old flag while setting it, so a second call finds true and shows
    // nothing.
    if (!std::exchange(_errorReceived, true)) {
        WhenInFront(*this, [&dialogs, error] { dialogs.ShowErrorAndClose(error); });
    }
}

}  // namespace glintfall
