#include "presentation/board/systems/ConnectionDropViewSystem.h"

#include "board/Res.h"
#include "chain/Chain.h"

namespace glintfall {

// A quick drag adds and takes back several drops in one frame, so the whole chain is compared.
void ConnectionDropViewSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
    const std::vector<GameEntity> chain = GetChain(_game);
    size_t kept = 0;
    while (kept < _connections.size() && kept + 1 < chain.size() && _connections[kept].begin == chain[kept] &&
           _connections[kept].end == chain[kept + 1]) {
        ++kept;
    }
    _connections.resize(kept);
    // Drops that are already doomed when they are first seen were struck by a booster, and form no chain.
    for (size_t next = kept + 1; next < chain.size() && !chain[next].hasDestroyedBy(); ++next) {
        _connections.push_back(
            {chain[next - 1], chain[next], CreateConnection(chain[next - 1], chain[next])});
    }
    Publish();
}

std::shared_ptr<EntityView> ConnectionDropViewSystem::CreateConnection(GameEntity begin,
                                                                       GameEntity end) const {
    constexpr float UprightAngle = 90;
    const Vec2 from = Board().CellCenter(begin.position().value);
    const Vec2 to = Board().CellCenter(end.position().value);
    Node& link = Board().OverlaysParent().Instantiate(Res::ConnectionAnims[end.selectable().color]);
    link.SetLocalPosition(Lerp(from, to, 0.5f));
    link.SetRotation((to - from).Angle() - UprightAngle);
    return std::make_shared<EntityView>(link);
}

void ConnectionDropViewSystem::Publish() {
    ConnectionsDropsComponent links;
    for (const Connection& connection : _connections) {
        links.connections.push_back(connection.link);
    }
    if (!links.connections.empty()) {
        _game.ReplaceConnectionsDrops(std::move(links));
    } else if (_game.hasConnectionsDrops()) {
        _game.RemoveConnectionsDrops();
    }
}

}  // namespace glintfall
