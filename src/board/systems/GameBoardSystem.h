// Builds the board from the level's grid, and in the first frame removes whatever lies outside it.
#pragma once

#include "board/GridConfig.h"
#include "board/RuleSystem.h"

namespace glintfall {

class Random;

class GameBoardSystem final : public RuleSystem<GameEntity> {
public:
    GameBoardSystem(Contexts& contexts, Random& random);

    void Initialize() override;

private:
    bool Filter(GameEntity entity) override { return entity.hasGameBoard(); }
    void Execute(const std::vector<GameEntity>& entities) override;

    void CreateField(const GridItemConfig& item);
    /// These give the content they made, if any.
    GameEntity CreateContent(const GridItemConfig& item, GridItemConfigType type);
    GameEntity CreateNormalContent(const GridItemConfig& item);
    GameEntity CreateCoveredContent(const GridItemConfig& item);
    GameEntity CreateEddings(const GridItemConfig& item);
    GameEntity CreateSelectable(const GridItemConfig& item, FieldContentType type);
    GameEntity ParentOf(const GridItemConfig& item, std::string_view parentAsset) const;

    void BlockEdges(const GridConfig& grid);
    void ChooseTiles();

    Random& _random;
};

}  // namespace glintfall
