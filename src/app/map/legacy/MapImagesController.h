// The eras' pictures on the map of level buttons. Those behind a locker start out grey.
#pragma once

#include <vector>

#include "engine/widgets/Image.h"

namespace glintfall {

class MapImagesController {
public:
    void Add(Image& image, bool locked) {
        image.SetSprite(image.SpriteFor(locked ? "grey" : "colored"));
        _mapImages.push_back(&image);
    }

    /// Gives every picture its colours.
    void OnLockersChanged() {
        for (Image* const image : _mapImages) {
            image->SetSprite(image->SpriteFor("colored"));
        }
    }

private:
    std::vector<Image*> _mapImages;
};

}  // namespace glintfall
