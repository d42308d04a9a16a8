/*
 * Turns an entity's asset name into a node on the board and takes it away again. A node is first
 * made backstage, and adding the View component then triggers the systems that move it to its
 * layer and its cell.
 */
#include "presentation/board/systems/ViewLifecycleSystems.h"

#include "board/GameBoardLogic.h"
#include "engine/Scene.h"
#include "presentation/board/ItemViews.h"

namespace glintfall {

void RemoveViewSystem::TearDown() {
    for (const GameEntity entity : _game.GetGroup(GameMatcher::View)) {
        entity.Destroy();
    }
}

void RemoveViewSystem::Execute(const std::vector<GameEntity>& entities) {
    for (const GameEntity entity : entities) {
        entity.RemoveView();
    }
}

void AddViewSystem::Execute(const std::vector<GameEntity>& entities) {
    for (const GameEntity entity : entities) {
        if (Node* const visual = Board().GetScene().Backstage().TryInstantiate(entity.asset().name)) {
            // The ItemView has to be attached before the View is added, because
            // SetViewPositionSystem uses it without a null check.
            ItemView::AttachTo(*visual, entity);
            entity.AddView(std::make_shared<EntityView>(*visual));
        }
    }
}

Node& SetViewParentSystem::LayerOf(GameEntity entity) const {
    switch (entity.gameBoardEntity().type) {
        case GameBoardEntityType::Field: return Board().FieldsParent();
        case GameBoardEntityType::Overlay: return Board().OverlaysParent();
        case GameBoardEntityType::RainbowStain: return Board().RainbowStainParent();
        case GameBoardEntityType::FieldContent: break;
    }
    // A layer of their own keeps the bars in front of a prisoner that gets a new visual.
    const bool isCage = GameBoardLogic::IsContent(entity, FieldContentType::Cage);
    return isCage ? Board().CagesParent() : Board().FieldContentsParent();
}

void SetViewPositionSystem::Update(GameEntity entity, Node& visual) {
    // A template offset of (0, 5) on a resting place of (100, 50) gives (100, 55). This holds once
    // per visual, since a second pass would take the placed position for the offset.
    const Vec2 templateOffset = visual.LocalPosition();
    visual.SetLocalPosition(Board().RestingPlace(entity) + templateOffset);
    if (_state.isIntroAnimationCompleted()) {
        visual.Get<ItemView>()->Appear();
    }
}

}  // namespace glintfall
