// What one release or one booster has hit, on its way through the damage rules.
#pragma once

#include <vector>

#include "ecs/GameContext.h"

namespace glintfall {

/// Hands out the delays that let items of one kind fly to the mission panel one after the other.
class Stagger {
public:
    static constexpr float UsualFirstDelay = 0.2F;

    Stagger() = default;
    explicit Stagger(float firstDelay) : _firstDelay(firstDelay) {}

    float Next() { return _firstDelay + Step * static_cast<float>(_used++); }

private:
    static constexpr float Step = 0.1F;

    float _firstDelay = UsualFirstDelay;
    int _used = 0;
};

struct Strike {
    /// The released drops; empty for a booster.
    std::vector<GameEntity> chain;
    GridItemColor chainColor = GridItemColor::Undefined;

    /// The obstacles beside and under the chain.
    std::vector<GameEntity> destructiblesToDestroyByPlayer;
    /// The obstacles in the cells that destroyers swept or a booster struck.
    std::vector<GameEntity> destructiblesToDestroyByDestroyer;

    /// How often a hit leaf enters the move into each spawn log.
    int logEntriesPerLeaf = 1;
    float firstEggDelay = Stagger::UsualFirstDelay;
    /// Broken obstacles leave play at once, where there is no drop's animation to wait for.
    bool removesAtOnce = false;
    bool removesEddingsAtOnce = false;
};

struct StrikeOutcome {
    bool struckSomething = false;
    bool struckFish = false;
    bool destructibleDestroyed = false;
};

}  // namespace glintfall
