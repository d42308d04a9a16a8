// The overlay that explains the game in five pages.
#pragma once

#include "engine/Animator.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class IntroLayoutPopup final : public Popup {
public:
    /// In place of a page.
    static constexpr int Closing = -1;

    explicit IntroLayoutPopup(Node& node);

    /// Pages count from 1. `needRebuildContent` moves the picture and the text to where that page wants them.
    void Init(int index, bool needRebuildContent);

    Event<int> IntroPopupStateChanged;
    Event<> OnPopupHide;

private:
    void OnFirstFrame() override { IntroPopupStateChanged.Raise(_index); }
    void RebuildContent();
    void Next();
    void TurnTo(int index);
    void PlayPage();
    void Leave();
    void HidePopup();

    Button& _closeButton = Bind<Button>("closeButton");
    Button& _nextButton = Bind<Button>("nextButton");
    Button& _backButton = Bind<Button>("backButton");
    Text& _description = Bind<Text>("description");
    Node& _mask = Bind("mask");
    Node& _maskImages = Bind("maskImages");
    Node& _background = Bind("background");
    Animator& _animator = Animator::Of(GetNode());
    int _index = 1;
    Scope _appearing;
};

using IntroLayoutPopupFactory = PopupFactory<IntroLayoutPopup>;

}  // namespace glintfall
