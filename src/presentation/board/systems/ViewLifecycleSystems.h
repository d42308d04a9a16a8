// The systems that make, place and remove the visuals, in the order in which they run.
#pragma once

#include "presentation/board/systems/ViewSystem.h"

namespace glintfall {

class RemoveViewSystem final : public ViewSystem {
public:
    explicit RemoveViewSystem(Contexts& contexts)
        : ViewSystem(contexts, {GameMatcher::Asset.Removed(), GameMatcher::Destroyed.Added()}) {}

    void TearDown() override;

private:
    bool Filter(GameEntity entity) override { return entity.hasView(); }
    void Execute(const std::vector<GameEntity>& entities) override;
};

class AddViewSystem final : public ViewSystem {
public:
    explicit AddViewSystem(Contexts& contexts) : ViewSystem(contexts, {GameMatcher::Asset.Added()}) {}

private:
    bool Filter(GameEntity entity) override {
        return entity.hasAsset() && !entity.hasView() && !entity.isDestroyed();
    }
    void Execute(const std::vector<GameEntity>& entities) override;
};

class SetViewParentSystem final : public EachVisualSystem {
public:
    explicit SetViewParentSystem(Contexts& contexts)
        : EachVisualSystem(contexts,
                           {GameMatcher::AllOf(GameMatcher::View, GameMatcher::GameBoardEntity).Added()}) {}

private:
    void Update(GameEntity entity, Node& visual) override { visual.SetParent(LayerOf(entity)); }
    Node& LayerOf(GameEntity entity) const;
};

/// Puts a new visual on its cell. One that is to fall in is placed by its move.
class SetViewPositionSystem final : public EachVisualSystem {
public:
    explicit SetViewPositionSystem(Contexts& contexts)
        : EachVisualSystem(contexts, {GameMatcher::View.Added()}) {}

private:
    bool Filter(GameEntity entity) override { return entity.hasPosition(); }
    void Update(GameEntity entity, Node& visual) override;
};

}  // namespace glintfall
