// The collection of era scrolls, one for each challenge.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class Dialogs;
class Player;
struct EraConfigs;

class ScrollsPopup final : public Popup {
public:
    // References only: whoever creates the popup keeps these alive for as long as it exists.
    struct Services {
        Player& player;
        const EraConfigs& eras;
        const Dialogs& dialogs;
    };

    ScrollsPopup(Node& node, const Services& services);

private:
    void OnFirstFrame() override;
    // Gets the row's index, or EraScrollView::NotFound for a scroll that is still locked. Only the
    // latter opens a notice; both play the click.
    void OnScrollClicked(int challengeIndex);

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Node& _content = Bind("content");
};

using ScrollsPopupFactory = PopupFactory<ScrollsPopup>;

}  // namespace glintfall
