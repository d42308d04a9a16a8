// The end of a versus game: won, lost, drawn, or waiting for the other player.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"
#include "versus/match/MatchOutcome.h"

namespace glintfall {

// Shows a finished match and passes control on through one event. Init fills the view and
// subscribes the caller's callback; the next button closes the popup and raises NextButtonClicked.
// The back key raises the button's own click, so both ways out run the same steps and the callback
// is not skipped.
class MatchResultPopup final : public Popup {
public:
    explicit MatchResultPopup(Node& node);

    void Init(const MatchOutcome& outcome, Callback<> onNextButtonClick);
    void OnBackKey() override { _nextButton.Clicked.Raise(); }

    Event<> NextButtonClicked;

private:
    void OnFirstFrame() override;

    Button& _nextButton = Bind<Button>("nextButton");
    Image& _catImage = Bind<Image>("catImage");
    Image& _ribbon = Bind<Image>("ribbon");
    Node& _celebration = Bind("celebration");
    Text& _matchResultText = Bind<Text>("matchResultText");
    Text& _matchStatsText = Bind<Text>("matchStatsText");
    Text& _pointsText = Bind<Text>("pointsText");
    Node& _waitingMark = Bind("waitingMark");
};

using MatchResultPopupFactory = PopupFactory<MatchResultPopup>;

}  // namespace glintfall
