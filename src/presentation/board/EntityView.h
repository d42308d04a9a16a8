// What an entity's View component holds: its visual, which goes when the component does.
#pragma once

#include "ecs/GameContext.h"
#include "engine/Node.h"

namespace glintfall {

struct EntityView {
    explicit EntityView(Node& visual) : node(visual) {}
    EntityView(const EntityView&) = delete;
    EntityView& operator=(const EntityView&) = delete;
    ~EntityView() {
        if (node) {
            node->Destroy();
        }
    }

    Weak<Node> node;
};

/// Null for an entity without a visual, or one that is gone.
inline Node* VisualOf(GameEntity entity) {
    return entity.hasView() ? entity.view().gameObject->node.Get() : nullptr;
}

/// The item view of that kind on the entity's visual, if there is one.
template <class View>
View* ItemViewOf(GameEntity entity) {
    const Node* const visual = VisualOf(entity);
    return visual ? visual->Get<View>() : nullptr;
}

}  // namespace glintfall
