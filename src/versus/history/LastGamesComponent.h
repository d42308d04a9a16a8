// One finished game in a history list.
#pragma once

#include "base/Enum.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "versus/history/MultiplayerHistoryItemViewModel.h"

namespace glintfall {

// Copies the finished texts of a view model into the row. It keeps no reference to the item, so
// the model may rebuild its items while the row is on screen.
class LastGamesComponent final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void Init(const MultiplayerHistoryItemViewModel& item) {
        // The sprite is looked up by the name of the enum value, so renaming a value of
        // `LevelResult` also changes which sprite is sought.
        _matchResultImage.SetSprite(_matchResultImage.SpriteFor(NameOf(item.Result)));
        _topTextElement.SetText(item.GameTime);
        _middleTextElement.SetText(item.YouResult);
        _bottomTextElement.SetText(item.ResultMessage);
    }

private:
    Image& _matchResultImage = Bind<Image>("matchResultImage");
    Text& _topTextElement = Bind<Text>("topTextElement");
    Text& _middleTextElement = Bind<Text>("middleTextElement");
    Text& _bottomTextElement = Bind<Text>("bottomTextElement");
};

}  // namespace glintfall
