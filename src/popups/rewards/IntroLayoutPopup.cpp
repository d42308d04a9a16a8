/*
 * Steps through the table of pages, each with its text, its animations and whether it can go back.
 * Init shows one page and starts its picture after a pause; from there TurnTo changes pages in
 * place, or Leave ends the overlay. Leave only plays the disappearing animation, and the HidePopup
 * event then raises OnPopupHide and hides the overlay. The methods share _index, which must stay
 * between 1 and MaxPopupIndex.
 */
#include "popups/rewards/IntroLayoutPopup.h"

#include <fmt/core.h>

#include "ui/MenuNavigationController.h"

namespace glintfall {
namespace {

// Init plays appear and Leave plays disappear; turning from page to page plays neither.
struct Page {
    std::string_view term;
    std::string_view appear;
    std::string_view disappear;
    bool canGoBack = false;
    /// Whether turning to it hides the picture for a moment.
    bool blinks = false;
};

constexpr Page Pages[] = {
    {.term = "level_info_1", .appear = "Appear", .disappear = "Disappear", .blinks = true},
    {.term = "level_info_3",
     .appear = "Appear",
     .disappear = "Disappear3",
     .canGoBack = true,
     .blinks = true},
    {.term = "level_info_4", .appear = "Appear", .disappear = "Disappear"},
    {.term = "level_info_5", .appear = "Appear2", .disappear = "Disappear2"},
    {.term = "level_info_7", .appear = "Appear2", .disappear = "Disappear2", .canGoBack = true},
};
constexpr int MaxPopupIndex = std::size(Pages);

// Page 5 is Pages[4]. The index is not checked, and 0 or 6 would read outside the table.
const Page& PageAt(int index) {
    return Pages[index - 1];
}

}  // namespace

IntroLayoutPopup::IntroLayoutPopup(Node& node) : Popup(node, {.slides = false}) {
    OnClick(_closeButton, [this] { Leave(); });
    OnClick(_nextButton, [this] { Next(); });
    OnClick(_backButton, [this] { TurnTo(_index - 1); });
    _animator.OnEvent("HidePopup", *this, [this] { HidePopup(); });
}

void IntroLayoutPopup::Init(int index, bool needRebuildContent) {
    constexpr double AppearSeconds = 0.5;

    // Index 0 opens page 1, and 9 opens page 5.
    _index = std::clamp(index, 1, MaxPopupIndex);
    if (needRebuildContent) {
        RebuildContent();
    }
    _description.SetTerm(PageAt(_index).term);
    _animator.Play(PageAt(_index).appear);
    // Held in _appearing so that Leave can cancel it; otherwise the picture could start while the
    // popup is disappearing.
    Delay(_appearing, AppearSeconds, [this] { PlayPage(); });
}

void IntroLayoutPopup::RebuildContent() {
    constexpr float FirstMaskY = 96.5f;
    constexpr float FirstBackgroundY = -202;
    constexpr float Lift = 62.5f;

    // Page 1 sets fixed heights, while the others add to the present one: a mask at 96.5 moves to
    // 159. Rebuilding such a page twice would lift it twice.
    _mask.SetLocalY(_index == 1 ? FirstMaskY : _mask.LocalPosition().y + Lift);
    _background.SetLocalY(_index == 1 ? FirstBackgroundY : _background.LocalPosition().y + Lift);
}

void IntroLayoutPopup::Next() {
    // A missing value counts as false, and then the next button closes the popup instead of
    // turning the page.
    const bool linksNextPage = GetNode().Data().values["linksNextPage"].BoolOr(false);
    if (linksNextPage && _index < MaxPopupIndex) {
        TurnTo(_index + 1);
    } else {
        Leave();
    }
}

void IntroLayoutPopup::TurnTo(int index) {
    constexpr double BlinkSeconds = 0.35;

    _index = index;
    const Page& page = PageAt(index);
    _description.SetTerm(page.term);
    _backButton.SetInteractable(page.canGoBack);
    // Needs the new _index, from which the name of the animation is made: page 3 plays
    // IntroPopup3.
    PlayPage();
    if (page.blinks) {
        _maskImages.SetActive(false);
        Delay(BlinkSeconds, [this] { _maskImages.SetActive(true); });
    }
    IntroPopupStateChanged.Raise(index);
}

void IntroLayoutPopup::PlayPage() {
    Animator::Of(_maskImages).Play(fmt::format("IntroPopup{}", _index));
}

void IntroLayoutPopup::Leave() {
    _appearing.Cancel();
    GetNode().SetInteractable(false);
    // Tells listeners that leaving has begun; OnPopupHide follows only with the HidePopup event.
    IntroPopupStateChanged.Raise(Closing);
    _animator.Play(PageAt(_index).disappear);
}

void IntroLayoutPopup::HidePopup() {
    // Listeners are told before the overlay is hidden.
    OnPopupHide.Raise();
    Navigation().HideOverlay();
}

}  // namespace glintfall
