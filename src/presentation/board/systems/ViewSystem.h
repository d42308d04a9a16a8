// The base of the systems that work on the board's visuals.
#pragma once

#include "board/RuleSystem.h"
#include "presentation/board/EntityView.h"
#include "presentation/board/GameBoardView.h"

namespace glintfall {

class ViewSystem : public RuleSystem<GameEntity> {
protected:
    using RuleSystem::RuleSystem;

    GameBoardView& Board() const { return static_cast<GameBoardView&>(Presentation()); }
};

/// One that has something to do for each of its entities that has a visual.
class EachVisualSystem : public ViewSystem {
protected:
    using ViewSystem::ViewSystem;

    virtual void Update(GameEntity entity, Node& visual) = 0;

private:
    void Execute(const std::vector<GameEntity>& entities) final {
        for (const GameEntity entity : entities) {
            if (Node* const visual = VisualOf(entity)) {
                Update(entity, *visual);
            }
        }
    }
};

}  // namespace glintfall
