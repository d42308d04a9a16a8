// The one damage path of the chain release and the boosters: a hit on every obstacle that a strike lists.
#pragma once

#include <map>

#include "base/Random.h"
#include "chain/damage/Strike.h"
#include "ecs/Contexts.h"

namespace glintfall {

class DamageResolution {
public:
    static StrikeOutcome Resolve(Contexts& contexts, Random& random, Strike strike);

private:
    DamageResolution(Contexts& contexts, Random& random, Strike strike);

    bool IsHitByPlayer(GameEntity item) const;
    bool IsHitByDestroyer(GameEntity item) const;
    void LowerHealth(GameEntity item, int damage);
    void Break(GameEntity item, DestroyerType destroyer, bool atOnce);

    // One hit, one health.
    void Hit(GameEntity item);
    bool Resists(GameEntity item) const;
    void ReactToHit(GameEntity item);
    void ReactToLastHit(GameEntity item);
    void ColorFlag(GameEntity flag);
    void LogLeaf();
    void FlyToMission(GameEntity item);
    float NextDelay(GameEntity item);

    // The obstacles with rules of their own, in TwoByTwoDamage.cpp.
    void CountBigPotsOnce();
    void HandleNestFields();
    void HandleRingBoxFields();
    void HandleEddingsFields();
    std::vector<GameEntity> AffectedParents(FieldContentType type) const;
    bool IsObjectHitByDestroyer(GameEntity parent) const;
    std::vector<GameEntity> ChainDropsBeside(GameEntity parent) const;
    void HitEddings(GameEntity eddings, Stagger& delays);

    Contexts& _contexts;
    GameContext& _game;
    Random& _random;
    BoardPresentation& _view;
    Strike _strike;
    StrikeOutcome _outcome;
    std::map<FieldContentType, Stagger> _delays;
};

}  // namespace glintfall
