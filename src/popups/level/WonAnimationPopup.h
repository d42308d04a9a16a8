// An overlay that celebrates a win and then hides itself. The level screen plays a banner of its own instead.
#pragma once

#include "engine/Animator.h"
#include "ui/MenuNavigationController.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class WonAnimationPopup final : public Popup {
public:
    explicit WonAnimationPopup(Node& node) : Popup(node) {}

    void Init(Callback<> onFinishAnim) {
        Animator::Of(GetNode()).OnEvent("HidePopup", *this, [this, onFinishAnim] {
            Navigation().HideOverlay();
            onFinishAnim();
        });
    }
};

using WonAnimationPopupFactory = PopupFactory<WonAnimationPopup>;

}  // namespace glintfall
