/*
 * Ties one level button to the map, where a click starts the level or gives the closing message,
 * and redraws its state whenever Show is called.
 */
#include "app/map/legacy/LevelButtonView.h"

#include <fmt/core.h>

#include "app/map/MapScreen.h"

namespace glintfall {

LevelButtonView::LevelButtonView(Node& node, MapScreen& mapScreen, int level) : Behaviour(node) {
    // Names count from 0 and the shown number from 1, so level 1 is levelButtons[0].
    _button.SetName(fmt::format("levelButtons[{}]", level - 1));
    _levelText.SetNumber(level);
    // The map is held by reference and must outlive the button's clicks.
    _button.Clicked.Subscribe(*this, [&mapScreen, level] {
        level == LastLevel ? mapScreen.ShowMaxLevelReachedPopup() : mapScreen.LevelStart(level);
    });
}

void LevelButtonView::Show(bool open, bool done, int buckets) {
    constexpr Color DoneTextColor = {1, 1, 1, 1};
    constexpr Color UndoneTextColor = {0.196f, 0.196f, 0.196f, 0.841f};

    _button.SetInteractable(open);
    _button.SetSprite(_button.SpriteFor(done ? "done" : "undone"));
    _levelText.EditStyle().color = done ? DoneTextColor : UndoneTextColor;
    for (int index = 0; index < std::ssize(_bucketImages); ++index) {
        _bucketImages[index]->SetActive(index < buckets);
    }
}

}  // namespace glintfall
