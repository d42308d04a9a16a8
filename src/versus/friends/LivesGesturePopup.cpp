/*
 * One constructor serves both twins: one button closes the popup, and the one named by
 * `services.button` shows a fixed notice.
 */
#include "versus/friends/LivesGesturePopup.h"

#include "popups/dialogs/Dialogs.h"

namespace glintfall {

LivesGesturePopup::LivesGesturePopup(Node& node, const Services& services) : Popup(node) {
    OnClick(Bind<Button>("closeButton"), [this] { Close(); });
    OnClick(Bind<Button>(services.button),
            [&dialogs = services.dialogs] { dialogs.ShowNotice("invite_successfull"); });
}

}  // namespace glintfall
