/*
 * Tests how a grid of cell configs becomes the entities of a board. Build installs a config in
 * emptied contexts and initialises the board system, and BuildShape does the same from rows of
 * characters. Most checks then turn the entities of a cell into text, so that one comparison
 * covers visual, mobility, health, goal and whether the cell is still to be filled.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Enum.h"
#include "base/Random.h"
#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/systems/GameBoardSystem.h"
#include "support/base/LogCapture.h"

namespace glintfall {
namespace {

using Type = GridItemConfigType;
using Subtype = GridItemConfigSubtype;
using enum GridItemColor;

/// "Box 3 BoxField": the visual, health and goal, with a "^" when the entity can fall.
std::string Describe(GameEntity entity) {
    // Keeps what follows the last slash: "Gameplay/LineDestroyers/PurpleDropH" becomes
    // "PurpleDropH". Without a slash rfind returns npos, and npos + 1 wraps to 0, which keeps the
    // whole name.
    const std::string_view path = entity.hasAsset() ? entity.asset().name : "invisible";
    std::string text(path.substr(path.rfind('/') + 1));
    text += entity.isMovable() ? "^" : "";
    text += entity.hasHealth() ? fmt::format(" {}", entity.health().value) : "";
    text += entity.hasMissionItem() ? fmt::format(" {}", NameOf(entity.missionItem().type)) : "";
    return text + (entity.isInitialColorDop() ? " to fill" : "");
}

class BoardBuildingTest : public testing::Test {
protected:
    void Build(std::vector<GridItemConfig> items, int maxColors = ColorCount) {
        // Lets a test build many boards in a loop without entities of the last one turning up in
        // the next.
        contexts.Reset();
        game.SetGridConfig(
            std::make_shared<GridConfig>(GridConfig{.items = std::move(items), .maxcolors = maxColors}));
        system.Initialize();
    }

    /// '#' is a Field and anything else a hole.
    void BuildShape(const std::vector<std::string>& rows, int maxColors = ColorCount) {
        std::vector<GridItemConfig> items;
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) {
                // Holes are passed on as items of type Empty and not left out, so the builder sees
                // a full rectangle if the rows are equally long.
                items.push_back({.x = x, .y = y, .type = rows[y][x] == '#' ? Type::Normal : Type::Empty});
            }
        }
        Build(std::move(items), maxColors);
    }

    // Joins the cell's entities with commas in the order the lookup returns them. An empty text
    // means no entity at all, which differs from "invisible", an entity without an asset.
    std::string At(IntVector2 cell) const {
        std::string text;
        for (const GameEntity entity : game.GetEntitiesWithPosition(cell)) {
            text += (text.empty() ? "" : ", ") + Describe(entity);
        }
        return text;
    }

    Contexts contexts;
    GameContext& game = contexts.game;
    // The fixed seed makes the random drops the same in each run. The builder below is given both
    // contexts and random, so they must be declared before it.
    Random random{1};
    GameBoardSystem builder{contexts, random};
    System& system = builder;
};

TEST_F(BoardBuildingTest, EachKindOfCellGetsItsEntities) {
    struct Case {
        Type type;
        Subtype subtype;
        GridItemColor color;
        const char* afterTheField;
    };
    constexpr Subtype Plain = Subtype::Normal;
    // A subtype's meaning depends on the type: MetalBox3 under Glue is a box with health 3, but in
    // a Cage it gives a plain red drop. BlockerDamaged likewise leaves health 2 on a Blocker and 1
    // under Dry. The caged drop has no "^", because it cannot fall.
    const Case cases[] = {
        {Type::Normal, Subtype::Rock, Purple, ", PurpleDrop^ PurpleColorDrop"},
        {Type::Normal, Subtype::LineDestroyerV, Red, ", RedDropV^ RedColorDrop"},
        {Type::Normal, Subtype::NeighbourDestroyer, Yellow, ", YellowBaloon^ YellowColorDrop"},
        {Type::Normal, Subtype::Water, Red, ", WaterDrop^ WaterDrop"},
        {Type::Normal, Subtype::NoContent, Red, " to fill"},
        {Type::Rock, Plain, Undefined, ", Rock 2 RockField"},
        {Type::Rock, Subtype::Damaged, Red, ", Rock 1 RockField"},
        {Type::Blocker, Subtype::BlockerDamaged, Undefined, ", Blocker 2"},
        {Type::Tape, Subtype::TapeVM, Undefined, ", TapeVM"},
        {Type::Leaf, Plain, DarkGreen, ", LeafDarkGreen^ 1 LeafColorField"},
        {Type::Box3, Plain, LightGreen, ", BoxLightGreen 3 BoxColorField"},
        {Type::MetalBox, Plain, Undefined, ", MetalBox 1 MetalBoxField"},
        {Type::Fish, Plain, Undefined, ", Fish 1 FishField"},
        {Type::Gun, Plain, Undefined, ", GunLeft 1 GunField"},
        {Type::BearTrap, Plain, Undefined, ", BearTrap^ 2 BearTrapField"},
        {Type::Dry, Subtype::BlockerDamaged, Undefined, ", Dry 3 DryField, Blocker 1"},
        {Type::Dry, Subtype::NoContent, Undefined, " to fill, Dry 3 DryField"},
        {Type::Dry, Subtype::Grapes, Undefined, ", Dry 3 DryField, Grapes^ 3 GrapesField"},
        {Type::Dry, Subtype::LineDestroyerH, Red, ", Dry 3 DryField, RedDrop^ RedColorDrop"},
        {Type::Glue, Subtype::MetalBox3, Undefined, ", MetalBox 3 MetalBoxField, Glue 1 GlueField"},
        {Type::Glue, Subtype::Butterfly, Undefined, ", Butterfly^ 2 ButterflyField, Glue 1 GlueField"},
        {Type::Cage, Subtype::MetalBox3, Red, ", RedDrop RedColorDrop, Cage 1 CageField"},
        {Type::Cage, Subtype::Leaf, Undefined, ", Leaf 1 LeafField, Cage 1 CageField"},
        {Type::Cage, Subtype::Oil, Undefined, ", Oil 1 OilField, Cage 1 CageField"},
    };
    for (const Case& each : cases) {
        Build({{.type = each.type, .subtype = each.subtype, .color = each.color}});
        // A board of one cell has borders on all sides, hence the same FieldSingle in front of
        // each expected text.
        EXPECT_EQ(At({0, 0}), std::string("FieldSingle") + each.afterTheField);
    }
}

TEST_F(BoardBuildingTest, AWrongSubtypeLeavesATapeCellEmptyAndATwoByTwoCellAHole) {
    const LogCapture log;
    Build({{.x = 0, .type = Type::Tape}, {.x = 1, .type = Type::BigPot}});

    EXPECT_EQ(At({0, 0}), "FieldSingle");
    EXPECT_EQ(At({1, 0}), "");
    // Demands exactly one error, so the two-by-two cell must become a hole without logging
    // anything.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Wrong type for Tape: Normal"));
}

TEST_F(BoardBuildingTest, MembersFindTheirOwnParentAndEddingsAreFilled) {
    // Two pairs lie side by side in columns 0 to 1 and 2 to 3. The member in column 1 touches both
    // parents, so closeness alone cannot decide; the one in column 3 names column 2 through
    // parentX.
    Build({{.x = 0, .type = Type::Eddings, .subtype = Subtype::EddingsParent},
           {.x = 2, .type = Type::Eddings, .subtype = Subtype::EddingsParent},
           {.x = 1, .type = Type::Eddings, .subtype = Subtype::EddingsMember},
           {.x = 3, .type = Type::Eddings, .subtype = Subtype::EddingsMember, .parentX = 2}});

    const GameEntity parent = GameBoardLogic::FindLive(game, {2, 0}, FieldContentType::Eddings);
    const GameEntity member = GameBoardLogic::FindLive(game, {3, 0}, FieldContentType::Eddings);
    EXPECT_EQ(Describe(member), "NestBlocker 5 EddingsMemberField");
    // Returns the parent first and then its own member, without the neighbouring member from
    // column 1.
    EXPECT_EQ(GameBoardLogic::GetFourItemsForParent(game, parent, FieldContentType::Eddings),
              (std::vector{parent, member}));

    std::vector<GridItemColor> fillings;
    for (const GameEntity filling : GameBoardLogic::GetEddingsContent(game, parent)) {
        fillings.push_back(filling.color().value);
    }
    EXPECT_EQ(fillings, (std::vector{Red, Yellow, LightGreen, Purple, DarkGreen}));
}

TEST_F(BoardBuildingTest, RandomDropsKeepToTheFirstColoursAndRecolouringChangesAllThatShowsIt) {
    // Fills 49 cells with a limit of three colours. The set compared below must match exactly, so
    // a fourth colour fails, and so does one of the three that never appears.
    BuildShape(std::vector<std::string>(7, "#######"), 3);
    std::set<GridItemColor> colors;
    for (const GameEntity drop : game.GetGroup(GameMatcher::Selectable)) {
        colors.insert(drop.selectable().color);
    }
    EXPECT_EQ(colors, (std::set{Red, Yellow, LightGreen}));

    const GameEntity drop = *game.GetGroup(GameMatcher::Selectable).begin();
    // Purple is outside the three colours allowed above, so the drop cannot have had it before.
    // Asset, goal and destroy animation must all change together.
    ContextExtensions::SetSelectableColor(drop, FieldContentType::LineDestroyerH, Purple);
    EXPECT_EQ(drop.asset().name, "Gameplay/LineDestroyers/PurpleDropH");
    EXPECT_EQ(drop.missionItem().type, MissionItemType::PurpleColorDrop);
    EXPECT_EQ(drop.dropDestroyAnim().nameAsset, "GamePlay/Animations/PurpleDropDestroyAnim");
}

TEST_F(BoardBuildingTest, TheBoardIsAsWideAsItHasDistinctColumnsAndLosesWhatLiesBeyond) {
    // The distinct columns are 0, 1 and 3, which makes the board three wide with valid columns 0
    // to 2. The cell in column 3 therefore lies beyond it, and both of its entities are marked
    // Destroyed.
    Build({{.x = 0}, {.x = 1}, {.x = 3}});
    system.Execute();

    EXPECT_EQ(game.gameBoard().columns, 3);
    EXPECT_EQ(game.GetEntities(GameMatcher::Destroyed), game.GetEntitiesWithPosition({3, 0}));
    EXPECT_EQ(game.GetGroup(GameMatcher::Destroyed).Count(), 2);
}

TEST_F(BoardBuildingTest, HolesAtTheEdgeAreBlockedWhateverTheOrderOfTheItems) {
    // Items go in row by row, so the hole at the top comes before most fields and the one at the
    // bottom right comes last. Both touch the edge and get an invisible entity, while the hole at
    // {1, 2} is enclosed and gets none.
    BuildShape({"#.#",  //
                "###",  //
                "#.#",  //
                "##."});

    EXPECT_EQ(At({1, 0}), "invisible");
    EXPECT_EQ(At({1, 2}), "");
    EXPECT_EQ(At({2, 3}), "invisible");
}

TEST_F(BoardBuildingTest, EachFieldGetsTheTileOfItsBorder) {
    struct Case {
        std::vector<std::string> shape;
        IntVector2 cell;
        const char* tile;
    };
    // The tile depends on which neighbours are missing, corners included. With ".##" above two
    // full rows, the centre has its four sides and lacks just the top left corner, which gives
    // FieldLCT. A hole counts like the edge of the board: in the column "#", "#", ".", "#" the
    // second cell gets FieldBottomSingle.
    const Case cases[] = {
        {{"###", "###", "###"}, {1, 1}, "Field"},
        {{"###", "###", "###"}, {0, 0}, "FieldTopLeft"},
        {{"###", "###", "###"}, {2, 1}, "FieldRight"},
        {{"###", "###", "###"}, {1, 2}, "FieldBottom"},
        {{"###"}, {1, 0}, "FieldTopBottom"},
        {{"###"}, {0, 0}, "FieldLeftSingle"},
        {{"#", "#", ".", "#"}, {0, 1}, "FieldBottomSingle"},
        {{".##", "###", "###"}, {1, 1}, "FieldLCT"},
        {{"##.", "###", "###"}, {1, 1}, "FieldRCT"},
        {{"###", "###", ".##"}, {1, 1}, "FieldLCB"},
        {{"###", "###", "##."}, {1, 1}, "FieldRCB"},
        {{"###", "###", ".#."}, {1, 1}, "FieldLRCB"},
        {{".#..", "####", "####"}, {1, 1}, "FieldLRCT"},
        {{".##", "###", ".##"}, {1, 1}, "FieldLCBT"},
        {{"##..", "####", "##.."}, {1, 1}, "FieldRCBT"},
        {{".#.", "###", "##."}, {1, 1}, "FieldRCBTL"},
        {{".#.", "###", ".##"}, {1, 1}, "FieldLCBTR"},
        {{"##.", "###", ".#."}, {1, 1}, "FieldLRCTRB"},
        {{".#.", "###", ".#."}, {1, 1}, "FieldLRCNLT"},
    };
    for (const Case& each : cases) {
        BuildShape(each.shape);
        // Picks the Field entity alone, since the cell also holds a drop that At would include.
        EXPECT_EQ(Describe(GameBoardLogic::FindLive(game, each.cell, GameBoardEntityType::Field)), each.tile);
    }
}

}  // namespace
}  // namespace glintfall
