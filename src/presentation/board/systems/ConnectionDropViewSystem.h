// Keeps one link of paint between each two drops that follow each other in the chain.
#pragma once

#include <memory>
#include <vector>

#include "presentation/board/systems/ViewSystem.h"

namespace glintfall {

class ConnectionDropViewSystem final : public ViewSystem {
public:
    explicit ConnectionDropViewSystem(Contexts& contexts)
        : ViewSystem(contexts, {GameMatcher::Selected.AddedOrRemoved(),
                                GameMatcher::AllOf(GameMatcher::Selected, GameMatcher::Destroyed).Added()}) {}

    void TearDown() override { _connections.clear(); }

private:
    struct Connection {
        GameEntity begin;
        GameEntity end;
        std::shared_ptr<EntityView> link;
    };

    void Execute(const std::vector<GameEntity>& entities) override;
    std::shared_ptr<EntityView> CreateConnection(GameEntity begin, GameEntity end) const;
    void Publish();

    std::vector<Connection> _connections;
};

}  // namespace glintfall
