/*
 * Builds the view of the running challenge at construction: the era, a row for each goal that is
 * set, and the state of the collect button. The goals come from the challenge's definition and the
 * progress from the player's counters, and AddGoals pairs the two. Nothing here subscribes to
 * changes, so the rows keep the values of the moment the popup was made.
 */
#include "popups/rewards/ChallengePopup.h"

#include "base/Text.h"
#include "player/ChallengeController.h"
#include "player/InternalConfigs.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "popups/rewards/ChallengeItemView.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

ChallengePopup::ChallengePopup(Node& node, const Services& services) : Popup(node), _services(services) {
    for (Button* const button : {&_closeButton, &_solveChallengesButton}) {
        OnClick(*button, [this] {
            Close();
            Closed.Raise(*this);
        });
    }
    OnClick(_collectRewardButton, [] {});

    ShowEra();
    AddGoals();
    // Visible only between the completion of the challenge and the collection of its reward.
    _collectRewardButton.SetActive(_services.challenges.IsCurrentChallengeComplete() &&
                                   !_services.challenges.IsCurrentChallangeRewardCollected());
}

void ChallengePopup::ShowIntroPopup() {
    Navigation().ShowPopup(_services.dialogs.message.Create(Term("challenge"), Term("challenge_info")), true);
}

void ChallengePopup::ShowEra() {
    const auto& eras = _services.eras.EraScrollConfigs;
    // An id past the last scroll leaves the template's own picture and name: with 10 scrolls, id
    // 10 changes nothing.
    if (const int id = _services.player.CurrentChallenge().currentChallengeId; id < std::ssize(eras)) {
        _scrollImage.SetSprite(eras[id].EraImageSpriteUnlocked);
        _eraName.SetText(eras[id].EraName);
    }
}

void ChallengePopup::AddGoals() {
    Player& player = _services.player;
    const ChallengeData goals = player.RunningChallenge();
    const CurrentChallengeData progress = player.CurrentChallenge();
    const auto addCount = [this](std::string_view term, int current, const std::optional<int>& goal) {
        // An unset goal gets no row. A set one serves twice, as the number in the text and as the
        // amount needed.
        if (goal) {
            AddGoal(term, FormatText(Term(term), *goal), current, *goal);
        }
    };

    if (goals.level) {
        // The level counts as won once the player has moved past it: for goal level 12, current
        // level 12 gives 0/1 and 13 gives 1/1.
        AddGoal("challenge_win_level", FormatText(Term("challenge_win_level"), *goals.level),
                *goals.level < player.CurrentLevel() ? 1 : 0, 1, std::to_string(*goals.level));
    }
    addCount("destroy_green", progress.currentGreen, goals.destroyGreen);
    addCount("destroy_red", progress.currentRed, goals.destroyRed);
    addCount("destroy_yellow", progress.currentYellow, goals.destroyYellow);
    addCount("booster_used", progress.currentBoosterUsed, goals.boosterUsed);
    // This goal is a single feat, so progress is measured against 1, and the level and its moves
    // appear only in the text.
    if (goals.movesLevel) {
        AddGoal("level_with_moves",
                FormatText(Term("level_with_moves"), *goals.movesLevel, goals.moves.value_or(0)),
                progress.currentMovesLevel, 1);
    }
    addCount("vs_played", progress.currentVsPlayed, goals.vsPlayed);
}

void ChallengePopup::AddGoal(std::string_view sprite, const std::string& description, int current, int needed,
                             const std::string& spriteText) {
    // Counted before the new row is added, so the first row in an empty parent is row[0].
    const int index = _challengeItemsParent.ChildCount();
    Node& row = _challengeItemsParent.Instantiate(ChallengeItemView::Template);
    row.SetName(fmt::format("row[{}]", index));
    // The role is looked up on the new row, so the row has to be instantiated first.
    row.Attach<ChallengeItemView>().Init(row.SpriteFor(sprite), description, current, needed, spriteText);
}

}  // namespace glintfall
