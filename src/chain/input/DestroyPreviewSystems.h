// While a chain is drawn, these show which cells its destroyers would clear on release.
#pragma once

#include <vector>

#include "ecs/Contexts.h"
#include "ecs/ReactiveSystem.h"

namespace glintfall {

/// Works PositionsToDestroy, LinesToDestroy and Rotated out anew whenever the chain changes.
class UpdatePositionsToDestroySystem final : public ReactiveSystem<GameEntity> {
public:
    explicit UpdatePositionsToDestroySystem(Contexts& contexts);

private:
    void Execute(const std::vector<GameEntity>& entities) override;

    Contexts& _contexts;
};

/// Keeps the Fields of PositionsToDestroy Highlighted, and no others.
class UpdateHighlightedFieldsSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit UpdateHighlightedFieldsSystem(Contexts& contexts);

private:
    void Execute(const std::vector<GameEntity>& entities) override;

    GameContext& _game;
};

}  // namespace glintfall
