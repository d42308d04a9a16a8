/*
 * Hides the sheet only while it is the current one, then gives the answer.
 */
#include "popups/sheets/ServiceSheet.h"

#include "ui/MenuNavigationController.h"

namespace glintfall {

void ServiceSheet::Finish(bool completed) {
    if (Navigation().CurrentSheet() == this) {
        Navigation().HideSheet();
    }
    Answer(completed);
}

}  // namespace glintfall
