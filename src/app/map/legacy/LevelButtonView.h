// One level on the map of level buttons: its number, whether it is done, and the buckets won on it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace glintfall {

class MapScreen;

class LevelButtonView final : public Behaviour {
public:
    /// This map ends here: the button gives the max-level message.
    static constexpr int LastLevel = 291;

    LevelButtonView(Node& node, MapScreen& mapScreen, int level);

    void Show(bool open, bool done, int buckets);

private:
    Button& _button = Bind<Button>("button");
    Text& _levelText = Bind<Text>("levelText");
    const std::vector<Node*> _bucketImages = BindAll("bucketImages");
};

}  // namespace glintfall
