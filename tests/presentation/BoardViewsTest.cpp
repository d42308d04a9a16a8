/*
 * Compares what the scene shows with what the game holds. VisualOf leads from an entity to its
 * node, and ImageOf to the node's sprite and tint. Some tests change an entity and run a frame,
 * after which its visual must have followed. The random play at the end uses CountVisuals and
 * ExpectVisualsMatchEntities after each turn, so that a lost, misplaced or leftover visual is
 * caught where it arises.
 */
#include <gmock/gmock.h>

#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/Res.h"
#include "chain/headless/RandomChain.h"
#include "presentation/board/EntityView.h"
#include "presentation/board/ItemViews.h"
#include "support/presentation/AnimatedLevel.h"

namespace glintfall {
namespace {

using testing::IsEmpty;

// Seven columns and nine rows. Things that cover four cells, such as the nest at {0, 7}, repeat
// their symbol in each of them. Other tests address cells by number, so moving a symbol means
// changing them too.
const PictureRows EveryObstacle = {"_   ?   ?    W    ?   ?    _",   //
                                   "?   ?-  ?    ?    ?*  ?|   ?",   //
                                   "?~  (?) [?]  ?    ?   L    Lr",  //
                                   "B3  ?   ?    ?    ?   FL   BF",  //
                                   "GN  ?   _    ?    ?   P    GR",  //
                                   "O   ?   ?    ?    ==  RB   BT",  //
                                   "M3  R   Xy   ?    ?   B3g  FI",  //
                                   "N   N   BP   BP   ?   E    E",   //
                                   "N   N   BP   BP   ?!  E    E"};

// Needs an entity that has a visual. The cast to a reference throws if the visual's root node is
// no Image.
Image& ImageOf(GameEntity entity) {
    return dynamic_cast<Image&>(*VisualOf(entity));
}

// A path in Res is just text, so a missing template shows only when it is created. Creating each
// one here turns that into a log entry, and the single check at the end then lists the failures
// together. A new path is covered only if it is added to this list.
TEST(BoardViewsTest, EveryResourcePathHasItsTemplate) {
    using namespace Res;
    // clang-format off
    std::vector<std::string_view> paths = {
        Field, FieldSingle, FieldLeftRight, FieldTopBottom, FieldTopLeft, FieldTopRight, FieldBottomLeft,
        FieldBottomRight, FieldLeftSingle, FieldRightSingle, FieldTopSingle, FieldBottomSingle, FieldLeft,
        FieldRight, FieldTop, FieldBottom, FieldLCT, FieldRCT, FieldLCB, FieldRCB, FieldLCBT, FieldRCBT,
        FieldLRCT, FieldLRCB, FieldLCBTR, FieldRCBTL, FieldLRCTRB, FieldLRCNLT,
        Glue, Cage, Dry, Rock, Blocker, Oil, Leaf, LeafColor, Box, BoxColor, Butterfly, Flag, Pot, RingBox,
        Fish, Nest, BigPot, NestBlocker, Grapes, MetalBox, GunLeft, GunRight, BearTrap, Eddings, WaterDrop,
        RainbowStain, TapeHR, TapeHM, TapeHL, TapeVT, TapeVM, TapeVB, TapeHS, TapeVS,
        DestroyLineH, DestroyLineV, GrapesDestroyAnim, MetalBoxDestroyAnim, CageDestroyAnim, GlueDestroyAnim,
        PotDestroyAnim, OilDestroyAnim, ButterflyDestroyAnim, BoxDestroyAnim, LightGreenDestroyAnim,
        RainbowBoosterAnim, SnakeBoosterAnim, SharkBoosterAnim, HammerBoosterAnim, ScraperBoosterAnim};
    // clang-format on
    for (const ColorPaths& colored :
         {Drops, DropsH, DropsV, Baloons, ColorLeaves, ColorBoxes, ColorFlags, EddingsFillers,
          DropDestroyAnims, ConnectionAnims, ColorBoxDestroyAnims, HandPaintBoosterAnims}) {
        paths.insert(paths.end(), colored.paths.begin(), colored.paths.end());
    }
    AnimatedLevel level({"r r r"});
    for (const std::string_view path : paths) {
        const Json& data = level.scene.Root().Instantiate(path).Data().values;
        if (data.Has("debris")) {
            // The debris is a second template, named in the data of the first, and would otherwise
            // go unnoticed if it were missing.
            level.scene.Root().Instantiate(data["debris"].AsString());
        }
    }
    level.RunFrame();
    EXPECT_THAT(level.log.Errors(), IsEmpty());
}

// The sprite's number follows the health but stays within the pictures there are: for the box, 0
// shows box_1 and 7 shows box_3. The eddings have one picture without a number.
TEST(BoardViewsTest, AnObstacleShowsItsHealthAndItsColour) {
    struct Case {
        IntVector2 cell;
        int health;
        std::string_view sprite;
    };
    const Case cases[] = {{{0, 3}, 2, "board/box_2"},
                          {{0, 3}, 0, "board/box_1"},
                          {{0, 3}, 7, "board/box_3"},
                          {{1, 6}, 1, "board/rock_1"},
                          {{2, 6}, 1, "board/blocker_yellow_1"},
                          {{0, 7}, 4, "board/nest_4"},
                          {{5, 7}, 2, "board/eddings"}};
    AnimatedLevel level(EveryObstacle);
    for (const Case& each : cases) {
        level.ContentAt(each.cell).ReplaceHealth(each.health);
        level.RunFrame();
        EXPECT_EQ(ImageOf(level.ContentAt(each.cell)).SpriteName(), each.sprite);
    }
    // The nest covers 2 x 2 cells, so its visual belongs halfway between the centres of its first
    // and last cell.
    EXPECT_EQ(VisualOf(level.ContentAt({0, 7}))->WorldPosition(),
              Lerp(level.At({0, 7}), level.At({1, 8}), 0.5f));
}

// The line drop at {2, 0} would sweep its row, so the field at {3, 0} lights up although it is not
// in the chain. Taking the chain back must undo that as well as the selected sprite and the scale.
TEST(BoardViewsTest, AChainLightsItsDropsAndWhatItWouldSweepUntilItIsTakenBack) {
    AnimatedLevel level({"r r r- g", "y y y  p"});
    const Image& drop = ImageOf(level.ContentAt({1, 0}));
    const GameEntity field = GameBoardLogic::FindLive(level.Game(), {3, 0}, GameBoardEntityType::Field);
    const Image& highlight = VisualOf(field)->Bind<Image>("destroyerOverlay");

    level.Drag({{0, 0}, {1, 0}, {2, 0}});
    level.RunSeconds(0.1);
    EXPECT_EQ(drop.SpriteName(), "board/drop_red_selected");
    EXPECT_GT(drop.Scale().x, 1.2f);
    EXPECT_FLOAT_EQ(highlight.Tint().a, 0.3f);

    // To and fro, so that a blink starts in the middle of another.
    for (const int x : {0, 1, 0}) {
        // The drop at {1, 0} is given back, picked and given back again, one frame apart. Only the
        // last state may remain when the blinks have run out.
        level.Move(level.At({x, 0}));
        level.RunFrame();
    }
    level.RunSeconds(0.3);
    EXPECT_EQ(drop.SpriteName(), "board/drop_red");
    EXPECT_EQ(drop.Scale(), Vec2::Both(1));
    EXPECT_FALSE(highlight.IsActive());
    EXPECT_FALSE(level.Game().hasConnectionsDrops());
}

// A new colour gives the drop a new visual. That one must start out faded as well, or the disabled
// look would be lost with the old image. The overlay is a separate entity and has to fade along
// with the content below it.
TEST(BoardViewsTest, ADisabledContentFadesWithItsOverlayAndKeepsThatInANewVisual) {
    AnimatedLevel level({"r~ y y y"});
    const GameEntity drop = level.ContentAt({0, 0});
    const GameEntity dry = GameBoardLogic::FindLive(level.Game(), {0, 0}, GameBoardEntityType::Overlay);
    for (const bool disabled : {true, false}) {
        drop.SetDisabled(disabled);
        level.RunFrame();
        ContextExtensions::SetSelectableColor(drop, FieldContentType::ColorDrop, GridItemColor::Purple);
        level.RunFrame();
        // The image is looked up again each time, because the earlier one may have been replaced.
        EXPECT_EQ(ImageOf(drop).Tint().a, disabled ? 0.5f : 1);
        EXPECT_EQ(ImageOf(dry).Tint().a, disabled ? 0.5f : 1);
    }
}

// Adds up the layers that hold visuals of entities. Flights, effects and links between chosen
// drops are not among them.
int CountVisuals(const AnimatedLevel& level) {
    int count = 0;
    for (const auto layer : {"fields", "overlays", "fieldContents", "cages", "rainbowStain"}) {
        count += level.Layer(layer).ChildCount();
    }
    return count;
}

// Checks both directions: each entity with an asset has a visual in its normal state, and the
// equal counts rule out visuals that belong to no entity. It is valid only for a settled board,
// since moving or blinking drops have another place or scale. An ASSERT leaves just this function,
// so the caller has to check for a fatal failure.
void ExpectVisualsMatchEntities(AnimatedLevel& level) {
    for (const GameEntity entity : level.Game().GetGroup(GameMatcher::Asset)) {
        const Node* const visual = VisualOf(entity);
        ASSERT_NE(visual, nullptr) << entity.asset().name;
        // Eddings are excused from the check of the place, but not from the others.
        const bool inPlace = GameBoardLogic::IsContent(entity, FieldContentType::EddingsContent) ||
                             visual->LocalPosition() == level.View().RestingPlace(entity);
        ASSERT_TRUE(inPlace && entity.asset().name.ends_with(visual->Name()) &&
                    visual->IsActiveInHierarchy() && visual->Scale() == Vec2::Both(1) &&
                    visual->Rotation() == 0)
            << entity.asset().name << " at " << testing::PrintToString(entity.position().value);
    }
    ASSERT_EQ(CountVisuals(level), level.Game().GetGroup(GameMatcher::Asset).Count());
}

// Plays 25 turns with each of three seeds on the board with the many obstacles. The trace names
// seed and turn, which leads straight to a failing situation.
TEST(BoardViewsTest, RandomPlayAlwaysComesToRestWithNothingLeftBehind) {
    constexpr int Turns = 25;
    constexpr int LongestChain = 12;
    constexpr int BoosterOneTurnIn = 4;
    std::vector<MissionItemConfig> goals;
    for (const char* keyword :
         {"water", "leafc", "butterfly", "bubble", "fish", "nest", "eddings", "flag", "glue"}) {
        // Collected things fly only if their goal is on show, so these goals bring the flights
        // into play as well.
        goals.push_back({.amount = 1000, .type = keyword});
    }
    for (const std::uint64_t seed : {1, 2, 3}) {
        AnimatedLevel level(EveryObstacle, {.level = EndlessLevel(goals), .maxColors = 3, .seed = seed});
        Random player(seed);
        for (int turn = 0; turn < Turns; ++turn) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", turn " << turn);
            // Searched for on booster turns too: whatever the last turn did, the settled board
            // must still offer a chain.
            const CellList chain = FindRandomChain(level.Game(), player, LongestChain);
            ASSERT_THAT(chain, testing::Not(IsEmpty()));
            const int moves = level.State().moves().value;
            const bool boosts = player.Range(0, BoosterOneTurnIn) == 0;
            if (boosts) {
                // Takes a booster type below None. The limits 7 and 9 match the columns and rows
                // of the board, and starting at row 5 aims at the lower part, where the large
                // obstacles lie.
                level.UseBooster(
                    static_cast<BoosterType>(player.Range(0, static_cast<int>(BoosterType::None))),
                    {player.Range(0, 7), player.Range(5, 9)});
            } else {
                level.Chain(chain);
            }
            level.Settle();
            // A chain costs one move, a booster none.
            ASSERT_EQ(level.State().moves().value, boosts ? moves : moves + 1);
            ASSERT_TRUE(level.State().isPauseAllowed());
            ASSERT_NO_FATAL_FAILURE(ExpectVisualsMatchEntities(level));
        }
        EXPECT_THAT(level.log.Errors(), IsEmpty());
    }
}

// After 0.1 seconds the line drop's effect, which takes 0.63, is still running. Closing must
// remove visuals in use as well as those at rest; they are counted after one more update of the
// scene.
TEST(BoardViewsTest, ClosingTheLevelInTheMiddleOfAMoveRemovesEveryVisual) {
    AnimatedLevel level({"r r- r GN", "g g g ?"});
    level.Chain({{0, 0}, {1, 0}, {2, 0}});
    level.RunSeconds(0.1);
    level.Close();
    level.scene.Update();
    EXPECT_EQ(CountVisuals(level), 0);
}

}  // namespace
}  // namespace glintfall
