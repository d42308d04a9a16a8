// Presents an era of the map: its picture, its name and its story.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

struct EraConfigs;

class EraScrollPopup final : public Popup {
public:
    struct Services {
        const EraConfigs& eraConfigs;
    };

    EraScrollPopup(Node& node, const Services& services);

    /// Shows the era of that level, or the first scroll if it has none.
    void Init(int level);

private:
    const EraConfigs& _eraConfigs;
    Button& _closeButton = Bind<Button>("closeButton");
    Text& _title = Bind<Text>("title");
    Text& _message = Bind<Text>("message");
    Image& _eraImage = Bind<Image>("eraImage");
};

using EraScrollPopupFactory = PopupFactory<EraScrollPopup>;

}  // namespace glintfall
