// One scroll of the collection, found or not.
#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace glintfall {

// A press opens nothing by itself: it raises OnScrollClicked with the index given to Init, and the
// listener decides.
class EraScrollView final : public Behaviour {
public:
    static constexpr std::string_view Template = "Rewards/EraScroll";
    /// In place of the challenge's index.
    static constexpr int NotFound = -1;

    using Behaviour::Behaviour;

    // Call it once per view, since it subscribes to the button each time.
    void Init(std::string_view eraImageSprite, std::string_view eraName, int challangeIndex) {
        _image.SetSprite(eraImageSprite);
        _eraName.SetText(eraName);
        _button.Clicked.Subscribe(*this, [this, challangeIndex] { OnScrollClicked.Raise(challangeIndex); });
    }

    // May carry NotFound, so a listener must check for it before using the value as an index.
    Event<int> OnScrollClicked;

private:
    // Looked up by the name of the view's own node, whatever that is at construction.
    Button& _button = Bind<Button>(GetNode().Name());
    Image& _image = Bind<Image>("image");
    Text& _eraName = Bind<Text>("eraName");
};

}  // namespace glintfall
