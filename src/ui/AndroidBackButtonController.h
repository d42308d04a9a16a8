// Takes the back key to the topmost thing, and to nothing else: one press closes one thing.
#pragma once

#include "engine/Scene.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

class AndroidBackButtonController : public Owner {
public:
    AndroidBackButtonController(Scene& scene, MenuNavigationController& navigation) {
        scene.BackKeyPressed.Subscribe(*this, [&navigation] {
            // While something slides away, what is under it is not yet what the player is looking at.
            if (Popup* const topmost = navigation.Topmost(); topmost && !navigation.IsInTransition()) {
                topmost->OnBackKey();
            }
        });
    }
};

}  // namespace glintfall
