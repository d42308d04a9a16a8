// The words in which the rules, the level screen and the level files speak of a board.
// Level files store these enumerations by number, so the values must never change.
#pragma once

namespace glintfall {

/// No board is wider or higher than this many cells.
inline constexpr int MaxBoardSide = 64;

/// What a board entity is.
enum class FieldContentType {
    ColorDrop,
    LineDestroyerH,      ///< Clears a row.
    LineDestroyerV,      ///< Clears a column.
    NeighbourDestroyer,  ///< The balloon: clears the cells around it.
    Water,
    Rock,
    Blocker,
    Oil,
    Tape,  ///< Also the invisible blocker in a hole at the edge of the board.
    Empty,
    Pot,
    Leaf,
    LeafColor,
    Box,
    BoxColor,
    Fish,
    Nest,
    BigPot,
    Eddings,
    EddingsContent,  ///< One coloured filling of an eddings object.
    Butterfly,
    Flag,
    Cage,
    RingBox,
    Grapes,
    Gun,
    BearTrap,
    MetalBox,
    Glue,
};

constexpr bool IsLineDestroyer(FieldContentType type) {
    return type == FieldContentType::LineDestroyerH || type == FieldContentType::LineDestroyerV;
}

/// Whether a chain can be made of such contents.
constexpr bool IsSelectable(FieldContentType type) {
    return type == FieldContentType::ColorDrop || IsLineDestroyer(type) ||
           type == FieldContentType::NeighbourDestroyer;
}

/// Whether a chain beside such an obstacle leaves it whole: only a destroyer or a booster breaks it.
constexpr bool YieldsOnlyToDestroyers(FieldContentType type) {
    return type == FieldContentType::Pot || type == FieldContentType::MetalBox ||
           type == FieldContentType::BigPot;
}

/// The layer a board entity lies in.
enum class GameBoardEntityType { Field, FieldContent, Overlay, RainbowStain };

/// A level with n colours plays with the first n, from Red on.
enum class GridItemColor { Undefined = -1, Red, Yellow, LightGreen, Purple, DarkGreen };

inline constexpr int ColorCount = 5;

constexpr bool IsDropColor(GridItemColor color) {
    return color >= GridItemColor::Red && color <= GridItemColor::DarkGreen;
}

/// What a mission asks for, and what a board entity counts for. The first five follow GridItemColor.
enum class MissionItemType {
    RedColorDrop,
    YellowColorDrop,
    LightGreenColorDrop,
    PurpleColorDrop,
    DarkGreenColorDrop,
    WaterDrop,
    DryField,
    GlueField,
    CageField,
    LeafField,
    LeafColorField,
    RockField,
    RainbowStain,
    Mistery,  ///< How a goal is shown until it becomes active.
    BoxField,
    BoxColorField,
    FishField,
    ButterflyField,
    PotField,
    OilField,
    FlagField,
    NestField,
    BigPotField,
    NestMemberField,
    BigPotMemberField,
    RingBoxField,
    EddingsField,
    EddingsFillerField,
    EddingsMemberField,
    GrapesField,
    GunField,
    BearTrapField,
    MetalBoxField,
};

/// One goal of a level.
struct MissionItem {
    MissionItemType type{};
    bool isActive = false;  ///< Hidden goals become active one at a time.
    int targetCount = 0;
    int currentCount = 0;  ///< Not capped at the target.

    bool IsCompleted() const { return currentCount >= targetCount; }

    friend bool operator==(const MissionItem&, const MissionItem&) = default;
};

enum class LineType { H, V };

/// A row or column swept by a line destroyer.
struct Line {
    int index = 0;  ///< The row of an H line, the column of a V line.
    LineType type{};
    GridItemColor color{};

    friend bool operator==(const Line&, const Line&) = default;
};

/// Who destroyed an entity: the released chain, or anything else.
enum class DestroyerType { Player, GameBoard };

}  // namespace glintfall
