/*
 * Hears of picked and destroyed drops through two listener entities made in the constructor, and
 * answers with sounds and challenge counters. A batch of destroyed drops gives one run of sounds
 * and one save of the user, however many drops it holds.
 */
#include "presentation/level/DropFeedback.h"

#include <algorithm>

#include "player/Player.h"
#include "player/Saturate.h"
#include "player/SoundController.h"

namespace glintfall {

DropFeedback::DropFeedback(ListenersContext& listeners, Scheduler& scheduler, SoundController& sound,
                           Player& player)
    : _scheduler(scheduler), _sound(sound), _player(player) {
    listeners.CreateEntity().AddDropSelectionListener(this);
    listeners.CreateEntity().AddDestructionListener(this);
}

void DropFeedback::OnDropSelected() {
    _sound.PlaySound(AudioClipType::DropSelect);
}

void DropFeedback::OnDropsDestroyed(const std::vector<GameEntity>& entities) {
    PlayDestruction(entities);
    CountForChallenge(entities);
}

void DropFeedback::PlayDestruction(const std::vector<GameEntity>& entities) {
    constexpr double PopAfterBrushSeconds = 0.25;
    const auto pop = [this] { _sound.PlaySound(AudioClipType::BubblePop); };
    // One line destroyer in the batch is enough: the brush sounds at once and the pop a quarter of
    // a second later. Without one the pop comes immediately.
    const bool sweeps = std::ranges::any_of(entities, [](GameEntity each) {
        return each.hasFieldContent() && IsLineDestroyer(each.fieldContent().type);
    });
    if (sweeps) {
        _sound.PlaySound(AudioClipType::Brush);
        _scheduler.Delay(*this, PopAfterBrushSeconds, pop);
    } else {
        pop();
    }
}

void DropFeedback::CountForChallenge(const std::vector<GameEntity>& entities) {
    const auto count = [&entities](int& counter, GridItemColor color) {
        const auto hasColor = [color](GameEntity each) {
            // Destroyed entities may have no colour, so that is checked before the colour is read.
            // Three red ones in a batch take currentRed from 4 to 7.
            return each.hasSelectable() && each.selectable().color == color;
        };
        counter = SaturatingAdd(counter, static_cast<int>(std::ranges::count_if(entities, hasColor)));
    };
    CurrentChallengeData& challenge = _player.CurrentChallenge();
    count(challenge.currentRed, GridItemColor::Red);
    count(challenge.currentYellow, GridItemColor::Yellow);
    count(challenge.currentGreen, GridItemColor::LightGreen);
    _player.SaveUser();
}

}  // namespace glintfall
