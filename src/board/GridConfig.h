// The layout of a board and its scripted tutorial, as a grid file gives them.
// The fields are named after the file's keys, and the enumerations are stored by number.
#pragma once

#include <string>
#include <vector>

#include "ecs/BoardTypes.h"
#include "ecs/IntVector2.h"

namespace glintfall {

class Json;
class Resources;

enum class GridItemConfigType {
    Normal,
    Rock,
    Dry,
    Oil,
    Tape,
    Empty,  ///< A hole in the board.
    Glue,
    Blocker,
    Leaf,
    Box,
    Box3,
    Fish,
    Butterfly,
    Pot,
    Flag,
    BigPot,
    Nest,
    Cage,
    RingBox,
    Eddings,
    Grapes,
    Gun,
    BearTrap,
    MetalBox,
    MetalBox3,
};

/// Refines a type: damage, the shape of a tape, the part of a two-by-two object, or what lies on dry ground,
/// under glue or in a cage. A subtype that means nothing to the type acts as Normal.
enum class GridItemConfigSubtype {
    Damaged = 1,
    Normal = 11,
    Water,
    LineDestroyer,
    NeighbourDestroyerAuto,
    NoContent,
    TapeHR,
    TapeHM,
    TapeHL,
    TapeVT,
    TapeVM,
    TapeVB,
    TapeHS,
    TapeVS,
    NeighbourDestroyer,
    Oil = 34,
    Blocker,
    BlockerDamaged,
    Leaf = 40,
    Box,
    Butterfly,
    Pot,
    Flag,
    Box3,
    Rock,
    RockDamaged,
    BigPotParent,
    BigPotMember,
    NestParent,
    NestMember,
    LineDestroyerH,
    LineDestroyerV,
    RingBox,
    EddingsParent,
    EddingsMember,
    Grapes,
    Gun,
    BearTrap,
    MetalBox,
    MetalBox3,
};

struct GridItemConfig {
    int x = 0;
    int y = 0;
    GridItemConfigType type = GridItemConfigType::Normal;
    GridItemConfigSubtype subtype = GridItemConfigSubtype::Normal;
    /// Undefined gives a drop a random colour, and anything else none.
    GridItemColor color = GridItemColor::Undefined;
    /// Above 0: water leaves the board here.
    int endOfRow = 0;
    int parentX = 0;
    int parentY = 0;

    IntVector2 Cell() const { return {x, y}; }
    IntVector2 ParentCell() const { return {parentX, parentY}; }

    /// Whether this is the parent cell, or one of the other three cells, of a two-by-two object.
    bool IsParent() const;
    bool IsMember() const;
};

/// A content that replaces the drop in a cell after a step's move.
struct TutorialResult {
    FieldContentType fieldContentType = FieldContentType::ColorDrop;
    IntVector2 position;
};

struct TutorialStep {
    /// The term of the hint; empty for none.
    std::string text;
    /// When there are any, every content outside these and `fieldsToHighlight` is disabled.
    std::vector<IntVector2> fieldsToSelect;
    bool allFieldsToSelectRequired = false;
    bool showHand = false;
    bool keepTutorialMsg = false;
    std::vector<IntVector2> fieldsToHighlight;
    std::vector<TutorialResult> result;
};

struct GridConfig {
    /// Built in this order, so a parent comes before its members. The file wraps each in {"item": ...}.
    std::vector<GridItemConfig> items;
    /// Step k applies while k moves have been made.
    std::vector<TutorialStep> tutorial;
    int maxcolors = ColorCount;

    /// The number of distinct x, and of distinct y, among the items.
    int Columns() const;
    int Rows() const;

    /// Null when the tutorial has no such step.
    const TutorialStep* StepAt(int moves) const;

    /// "Configs/GridConfigs/grid7"
    static std::string PathOf(int grid);

    /// These throw a JsonError that names the file, the item and the reason.
    static GridConfig Load(const Resources& resources, int grid);
    static GridConfig FromJson(const Json& json);
};

}  // namespace glintfall
