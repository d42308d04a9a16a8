/*
 * Fills the popup from a MatchOutcome, whose result picks the sprites, the title and the extra
 * decorations. A result of None is treated as waiting for the other player.
 */
#include "versus/match/MatchResultPopup.h"

#include "base/Enum.h"
#include "player/SoundController.h"

namespace glintfall {
namespace {

// None falls to the default, so a player who still waits reads "well_done".
std::string_view TitleOf(LevelResult result) {
    switch (result) {
        case LevelResult::Won: return "you_won";
        case LevelResult::Lost: return "you_lost";
        case LevelResult::Draw: return "draw";
        default: return "well_done";
    }
}

}  // namespace

MatchResultPopup::MatchResultPopup(Node& node) : Popup(node) {
    OnClick(_nextButton, [this] {
        // Closing comes first, so that the subscriber, which may change the screen, runs when this
        // popup is already on its way out.
        Close();
        NextButtonClicked.Raise();
    });
}

void MatchResultPopup::Init(const MatchOutcome& outcome, Callback<> onNextButtonClick) {
    const bool waiting = outcome.result == LevelResult::None;
    // Sprites are looked up by the name of the enum value, so renaming a LevelResult value means
    // renaming its sprites too.
    _catImage.SetSprite(_catImage.SpriteFor(NameOf(outcome.result)));
    _ribbon.SetSprite(_ribbon.SpriteFor(NameOf(outcome.result)));
    _celebration.SetActive(outcome.result == LevelResult::Won);
    _waitingMark.SetActive(waiting);
    _matchResultText.SetTerm(TitleOf(outcome.result));
    _matchStatsText.EditStyle().fontSize -= waiting ? 2 : 0;
    _matchStatsText.SetText(outcome.statsText);
    _pointsText.SetText(outcome.pointsText);
    NextButtonClicked.Subscribe(std::move(onNextButtonClick));
}

void MatchResultPopup::OnFirstFrame() {
    Sound().PlayMusic(MusicClipType::MapMusic);
}

}  // namespace glintfall
