// Plays the grid's scripted steps: which cells may be used, which must be, and what appears afterwards.
#pragma once

#include "board/GridConfig.h"
#include "board/RuleSystem.h"

namespace glintfall {

/// Applies the current step to the whole board, at the start and after every move.
class TutorialSystem final : public EndOfMoveSystem {
public:
    explicit TutorialSystem(Contexts& contexts) : EndOfMoveSystem(contexts) {}

    void Initialize() override { UpdateGameBoard(); }

private:
    void OnMoveEnded() override { UpdateGameBoard(); }

    void UpdateGameBoard();
};

/// Applies the current step to each content that arrives in a cell.
class TutorialDisableFieldContent final : public RuleSystem<GameEntity> {
public:
    explicit TutorialDisableFieldContent(Contexts& contexts);

private:
    bool Filter(GameEntity entity) override;
    void Execute(const std::vector<GameEntity>& contents) override;
};

/// Places the contents that the step just played has promised.
class TutorialResultSystem final : public EndOfMoveSystem {
public:
    explicit TutorialResultSystem(Contexts& contexts) : EndOfMoveSystem(contexts) {}

    void Initialize() override { _movesRewarded = 0; }

private:
    void OnMoveEnded() override;

    void PlaceWater(GameEntity target);
    void PlaceSelectable(GameEntity target, FieldContentType type);

    /// A booster's refill ends like a move, but must not bring the same results again.
    int _movesRewarded = 0;
};

}  // namespace glintfall
