/*
 * Works out which cells the destroyers of a chain reach and publishes them in the game context.
 * Lines fire first, then balloons, and both feed each cell through Reach, which records it once
 * and sets off a destroyer found there. That can add further lines or neighbourhoods, so the calls
 * recurse until no new cell turns up. Nothing is damaged here: the callers read the published
 * positions and apply the hits.
 */
#include "chain/damage/Sweeps.h"

#include <optional>

#include "board/GameBoardLogic.h"
#include "chain/Chain.h"

namespace glintfall {
namespace {

using namespace GameBoardLogic;

class Sweeps {
public:
    Sweeps(GameContext& game, const std::vector<GameEntity>& chain) : _game(game), _chain(chain) {}

    // Reads the last drop of the chain, so the chain must not be empty. That drop is the centre
    // whether or not it is a destroyer itself.
    void FireLines(CrossWidth width) {
        const int rows = CountFiring(FieldContentType::LineDestroyerH);
        const int columns = CountFiring(FieldContentType::LineDestroyerV);
        // A single LineDestroyerH clears just its row. Two destroyers make a cross even if both
        // are of the same direction.
        const bool cross = rows + columns >= 2;
        const IntVector2 centre = _chain.back().position().value;
        const GridItemColor color = _chain.back().selectable().color;
        if (columns > 0 || cross) {
            AddLineToDestroy(LineType::V, centre, color);
        }
        if (rows > 0 || cross) {
            AddLineToDestroy(LineType::H, centre, color);
        }
        // Each destroyer beyond the second widens the cross by one line on every side: 4 of them
        // give distances 1 and 2, so 5 columns and 5 rows. Lines that fall off the board are
        // dropped by AddLineToDestroy.
        for (int distance = 1; width == CrossWidth::Widening && distance <= rows + columns - 2; ++distance) {
            AddLineToDestroy(LineType::V, centre + IntVector2{distance, 0}, color);
            AddLineToDestroy(LineType::V, centre - IntVector2{distance, 0}, color);
            AddLineToDestroy(LineType::H, centre + IntVector2{0, distance}, color);
            AddLineToDestroy(LineType::H, centre - IntVector2{0, distance}, color);
        }
    }

    // Unlike the lines, which meet at the last drop, each balloon clears the cells around itself.
    void FireBalloons() {
        for (GameEntity drop : _chain) {
            if (FiresAs(drop, FieldContentType::NeighbourDestroyer)) {
                AddNeighboursToDestroy(drop.position().value);
            }
        }
    }

    void Publish() {
        if (!_positions.empty()) {
            _game.ReplacePositionsToDestroy(std::move(_positions));
        }
        if (_lines.empty()) {
            return;
        }
        // Lines not yet consumed are kept and stand before the new ones. The positions, in
        // contrast, replace the earlier set.
        if (_game.hasLinesToDestroy()) {
            const std::vector<Line>& pending = _game.linesToDestroy().lines;
            _lines.insert(_lines.begin(), pending.begin(), pending.end());
        }
        _game.ReplaceLinesToDestroy(std::move(_lines));
    }

private:
    /// A destroyer on the rainbow stain never fires.
    bool FiresAs(GameEntity content, FieldContentType type) const {
        return content.fieldContent().type == type &&
               !IsRainbowStainPosition(_game, content.position().value);
    }

    int CountFiring(FieldContentType type) const {
        return static_cast<int>(
            std::ranges::count_if(_chain, [&](GameEntity drop) { return FiresAs(drop, type); }));
    }

    void AddLineToDestroy(LineType type, IntVector2 through, GridItemColor color) {
        if (!IsPositionWithinGameBoard(_game, through)) {
            return;
        }
        const bool isRow = type == LineType::H;
        // The line is recorded before its cells are visited, so it stands ahead of the lines that
        // it sets off. It is recorded even where another sweep has already covered its cells.
        _lines.push_back({isRow ? through.y : through.x, type, color});
        const int length = isRow ? _game.gameBoard().columns : _game.gameBoard().rows;
        for (int step = 0; step < length; ++step) {
            Reach(isRow ? IntVector2{step, through.y} : IntVector2{through.x, step}, type);
        }
    }

    void AddNeighboursToDestroy(IntVector2 centre) {
        // The centre is included, so up to 9 cells are reached, and 4 in a corner of a larger
        // board.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                Reach(centre + IntVector2{dx, dy}, std::nullopt);
            }
        }
    }

    /// `line` is the direction of the sweep that arrives, or none for a balloon's.
    void Reach(IntVector2 cell, std::optional<LineType> line) {
        // Skipping known cells is also what ends the recursion, for instance when two destroyers
        // lie in each other's lines.
        if (!IsPositionWithinGameBoard(_game, cell) || Contains(_positions, cell)) {
            return;
        }
        // Recorded before anything is set off, or a balloon would reach its own cell again without
        // end.
        _positions.push_back(cell);
        // Destroyers in the chain already fire through FireLines and FireBalloons, so here their
        // cells are only recorded.
        if (std::ranges::any_of(_chain, [&](GameEntity drop) { return drop.position().value == cell; })) {
            return;
        }
        // A line sets off a destroyer under glue or in a cage. A balloon stops at the cover, which
        // is no destroyer and so does nothing.
        if (const GameEntity content = FirstContent(cell, /*pastCovers=*/line.has_value())) {
            SetOff(content, line);
        }
    }

    GameEntity FirstContent(IntVector2 cell, bool pastCovers) const {
        return FindLive(_game, cell, [pastCovers](GameEntity entity) {
            const bool isCover =
                IsContent(entity, FieldContentType::Glue) || IsContent(entity, FieldContentType::Cage);
            return entity.hasFieldContent() && !(pastCovers && isCover);
        });
    }

    void SetOff(GameEntity content, std::optional<LineType> line) {
        const IntVector2 cell = content.position().value;
        const bool clearsRow = FiresAs(content, FieldContentType::LineDestroyerH);
        if (clearsRow || FiresAs(content, FieldContentType::LineDestroyerV)) {
            // A LineDestroyerH reached by a row sweep turns and clears its column. Reached by a
            // column sweep or a balloon, it clears its row.
            LineType direction = clearsRow ? LineType::H : LineType::V;
            if (line == direction) {
                // Its own line is being swept already, so it turns and fires across.
                content.SetRotated(true);
                direction = clearsRow ? LineType::V : LineType::H;
            }
            // The new line carries the colour of the drop that fires it, not that of the chain.
            AddLineToDestroy(direction, cell, content.selectable().color);
        } else if (FiresAs(content, FieldContentType::NeighbourDestroyer)) {
            AddNeighboursToDestroy(cell);
        }
    }

    GameContext& _game;
    const std::vector<GameEntity>& _chain;
    std::vector<IntVector2> _positions;
    std::vector<Line> _lines;
};

}  // namespace

void FireDestroyers(GameContext& game, const std::vector<GameEntity>& chain, CrossWidth width) {
    if (chain.empty()) {
        return;
    }
    Sweeps sweeps(game, chain);
    sweeps.FireLines(width);
    sweeps.FireBalloons();
    sweeps.Publish();
}

// The positions serve one strike. Left in place, they could be taken for the reach of a later one
// that fires nothing.
void RemovePositionsToDestroy(GameContext& game) {
    if (game.hasPositionsToDestroy()) {
        game.RemovePositionsToDestroy();
    }
}

}  // namespace glintfall
