// The resource paths of the board's visuals and effects. Both "Gameplay/" and "GamePlay/" are in use.
#pragma once

#include <array>
#include <string_view>

#include "ecs/BoardTypes.h"

namespace glintfall::Res {

/// One path for each of the five colours: `Res::Drops[GridItemColor::Red]`.
struct ColorPaths {
    // The number of the colour is the index, so each table must list its paths in the order red,
    // yellow, light green, purple, dark green. Two swapped entries still compile and give the
    // wrong colour's path; a list that is too short leaves empty paths at its end.
    std::array<std::string_view, ColorCount> paths;

    /// Empty for any other colour.
    constexpr std::string_view operator[](GridItemColor color) const {
        // The colour is tested before it becomes an index, because the array's own operator does
        // not check its bounds. The empty result has a null data pointer, so test it with empty()
        // before handing it to code that expects a C string.
        return IsDropColor(color) ? paths[static_cast<size_t>(color)] : std::string_view();
    }
};

// Field tiles, named after the sides on which the board ends.
inline constexpr std::string_view Field = "Gameplay/Field";
// These constants are views of string literals, which live as long as the program, so they can be
// stored without copying. Being inline, each is one object shared by all the sources that include
// the header.
inline constexpr std::string_view FieldSingle = "Gameplay/FieldSingle";
inline constexpr std::string_view FieldLeftRight = "Gameplay/FieldLeftRight";
inline constexpr std::string_view FieldTopBottom = "Gameplay/FieldTopBottom";
inline constexpr std::string_view FieldTopLeft = "Gameplay/FieldTopLeft";
inline constexpr std::string_view FieldTopRight = "Gameplay/FieldTopRight";
inline constexpr std::string_view FieldBottomLeft = "Gameplay/FieldBottomLeft";
inline constexpr std::string_view FieldBottomRight = "Gameplay/FieldBottomRight";
inline constexpr std::string_view FieldLeftSingle = "Gameplay/FieldLeftSingle";
inline constexpr std::string_view FieldRightSingle = "Gameplay/FieldRightSingle";
inline constexpr std::string_view FieldTopSingle = "Gameplay/FieldTopSingle";
inline constexpr std::string_view FieldBottomSingle = "Gameplay/FieldBottomSingle";
inline constexpr std::string_view FieldLeft = "Gameplay/FieldLeft";
inline constexpr std::string_view FieldRight = "Gameplay/FieldRight";
inline constexpr std::string_view FieldTop = "Gameplay/FieldTop";
inline constexpr std::string_view FieldBottom = "Gameplay/FieldBottom";

// Field tiles with inner corners.
inline constexpr std::string_view FieldLCT = "Gameplay/FieldLCT";
// The letters after "Field" are part of the path. Renaming a constant does not rename its
// resource, so the name and the string have to be changed separately.
inline constexpr std::string_view FieldRCT = "Gameplay/FieldRCT";
inline constexpr std::string_view FieldLCB = "Gameplay/FieldLCB";
inline constexpr std::string_view FieldRCB = "Gameplay/FieldRCB";
inline constexpr std::string_view FieldLCBT = "Gameplay/FieldLCBT";
inline constexpr std::string_view FieldRCBT = "Gameplay/FieldRCBT";
inline constexpr std::string_view FieldLRCT = "Gameplay/FieldLRCT";
inline constexpr std::string_view FieldLRCB = "Gameplay/FieldLRCB";
inline constexpr std::string_view FieldLCBTR = "Gameplay/FieldLCBTR";
inline constexpr std::string_view FieldRCBTL = "Gameplay/FieldRCBTL";
inline constexpr std::string_view FieldLRCTRB = "Gameplay/FieldLRCTRB";
inline constexpr std::string_view FieldLRCNLT = "Gameplay/FieldLRCNLT";

// Selectables.
inline constexpr ColorPaths Drops{{"Gameplay/ColorDrops/RedDrop", "Gameplay/ColorDrops/YellowDrop",
                                   "Gameplay/ColorDrops/LightGreenDrop", "Gameplay/ColorDrops/PurpleDrop",
                                   "Gameplay/ColorDrops/DarkGreenDrop"}};
// The same colours as in Drops, but from another folder and with an H at the end of each path. The
// table for V differs from this one in that last letter alone, so an entry copied between the two
// must have it changed.
inline constexpr ColorPaths DropsH{{"Gameplay/LineDestroyers/RedDropH", "Gameplay/LineDestroyers/YellowDropH",
                                    "Gameplay/LineDestroyers/LightGreenDropH",
                                    "Gameplay/LineDestroyers/PurpleDropH",
                                    "Gameplay/LineDestroyers/DarkGreenDropH"}};
// Kept apart from DropsH so that a caller picks the direction by table and the colour by index.
// With light green at index 2, the lookup gives "Gameplay/LineDestroyers/LightGreenDropV".
inline constexpr ColorPaths DropsV{{"Gameplay/LineDestroyers/RedDropV", "Gameplay/LineDestroyers/YellowDropV",
                                    "Gameplay/LineDestroyers/LightGreenDropV",
                                    "Gameplay/LineDestroyers/PurpleDropV",
                                    "Gameplay/LineDestroyers/DarkGreenDropV"}};
// The paths spell the word as the constant does. That spelling belongs to the resource key, so it
// must stay the same in both the path and the resource.
inline constexpr ColorPaths Baloons{
    {"Gameplay/NeighbourDestroyers/RedBaloon", "Gameplay/NeighbourDestroyers/YellowBaloon",
     "Gameplay/NeighbourDestroyers/LightGreenBaloon", "Gameplay/NeighbourDestroyers/PurpleBaloon",
     "Gameplay/NeighbourDestroyers/DarkGreenBaloon"}};

// Obstacles, collectables and overlays.
inline constexpr std::string_view Glue = "Gameplay/Glue";
inline constexpr std::string_view Cage = "Gameplay/Cage";
inline constexpr std::string_view Dry = "Gameplay/Dry";
inline constexpr std::string_view Rock = "Gameplay/Rock";
inline constexpr std::string_view Blocker = "Gameplay/Blocker";
inline constexpr std::string_view Oil = "Gameplay/Oil";
inline constexpr std::string_view Leaf = "Gameplay/Leaf";
// One path that does not depend on a colour. The path of a leaf in a particular colour comes from
// ColorLeaves, whose entries put the colour after "Leaf".
inline constexpr std::string_view LeafColor = "Gameplay/LeafColor";
inline constexpr std::string_view Box = "Gameplay/Box";
// Related to ColorBoxes as LeafColor is to ColorLeaves: a single path here, five paths indexed by
// colour there.
inline constexpr std::string_view BoxColor = "Gameplay/BoxColor";
inline constexpr std::string_view Butterfly = "Gameplay/Butterfly";
inline constexpr std::string_view Flag = "Gameplay/Flag";
inline constexpr std::string_view Pot = "Gameplay/Pot";
inline constexpr std::string_view RingBox = "Gameplay/RingBox";
inline constexpr std::string_view Fish = "Gameplay/Fish";
inline constexpr std::string_view Nest = "Gameplay/Nest";
inline constexpr std::string_view BigPot = "Gameplay/BigPot";
inline constexpr std::string_view NestBlocker = "Gameplay/NestBlocker";
inline constexpr std::string_view Grapes = "Gameplay/Grapes";
inline constexpr std::string_view MetalBox = "Gameplay/MetalBox";
// The side is chosen by constant, as there is no table to index. The board notation has a single
// word for a gun, so a picture does not tell the two apart.
inline constexpr std::string_view GunLeft = "Gameplay/GunLeft";
inline constexpr std::string_view GunRight = "Gameplay/GunRight";
inline constexpr std::string_view BearTrap = "Gameplay/BearTrap";
inline constexpr std::string_view Eddings = "Gameplay/Eddings";
inline constexpr std::string_view WaterDrop = "Gameplay/WaterDrop";
inline constexpr std::string_view RainbowStain = "Gameplay/RainbowStain";
// Here the colour ends the path, while in Drops it begins the file name. Paths are therefore
// listed in full and not put together from a colour name and a common pattern.
inline constexpr ColorPaths ColorLeaves{{"Gameplay/LeafRed", "Gameplay/LeafYellow", "Gameplay/LeafLightGreen",
                                         "Gameplay/LeafPurple", "Gameplay/LeafDarkGreen"}};
inline constexpr ColorPaths ColorBoxes{{"Gameplay/BoxRed", "Gameplay/BoxYellow", "Gameplay/BoxLightGreen",
                                        "Gameplay/BoxPurple", "Gameplay/BoxDarkGreen"}};
inline constexpr ColorPaths ColorFlags{{"Gameplay/FlagRed", "Gameplay/FlagYellow", "Gameplay/FlagLightGreen",
                                        "Gameplay/FlagPurple", "Gameplay/FlagDarkGreen"}};
// The third path says "Green" where the tables above say "LightGreen". The position decides the
// colour: index 2 is light green and index 4 is dark green, whatever words the paths use.
inline constexpr ColorPaths EddingsFillers{{"Gameplay/EddingsRed", "Gameplay/EddingsYellow",
                                            "Gameplay/EddingsGreen", "Gameplay/EddingsPurple",
                                            "Gameplay/EddingsDarkGreen"}};

// Tapes: horizontal or vertical; right, middle, left, top, bottom or single.
inline constexpr std::string_view TapeHR = "Gameplay/Tapes/TapeHR";
inline constexpr std::string_view TapeHM = "Gameplay/Tapes/TapeHM";
inline constexpr std::string_view TapeHL = "Gameplay/Tapes/TapeHL";
// PictureOf compares a tape's asset name with the four TapeV constants to recognise a standing
// tape. A further vertical piece must be added to that comparison too, or it will be drawn as
// lying.
inline constexpr std::string_view TapeVT = "Gameplay/Tapes/TapeVT";
inline constexpr std::string_view TapeVM = "Gameplay/Tapes/TapeVM";
inline constexpr std::string_view TapeVB = "Gameplay/Tapes/TapeVB";
// A single horizontal piece needs no test of its own in PictureOf, since a tape that matches none
// of the vertical names counts as lying.
inline constexpr std::string_view TapeHS = "Gameplay/Tapes/TapeHS";
inline constexpr std::string_view TapeVS = "Gameplay/Tapes/TapeVS";

// Effects.
inline constexpr std::string_view DestroyLineH = "Gameplay/Animations/DestroyLineH";
inline constexpr std::string_view DestroyLineV = "Gameplay/Animations/DestroyLineV";
// From here on the paths begin with "GamePlay", with a capital P, unlike the two line effects
// above. Comparing string views is case-sensitive, so the two spellings are different keys and
// cannot be exchanged.
inline constexpr ColorPaths DropDestroyAnims{
    {"GamePlay/Animations/RedDropDestroyAnim", "GamePlay/Animations/YellowDropDestroyAnim",
     "GamePlay/Animations/LightGreenDropDestroyAnim", "GamePlay/Animations/PurpleDropDestroyAnim",
     "GamePlay/Animations/DarkGreenDropDestroyAnim"}};
// The folder is "ConnectionsAnim", with an s, while the file names end in "ConnectionAnim" without
// it.
inline constexpr ColorPaths ConnectionAnims{{"GamePlay/Animations/ConnectionsAnim/RedConnectionAnim",
                                             "GamePlay/Animations/ConnectionsAnim/YellowConnectionAnim",
                                             "GamePlay/Animations/ConnectionsAnim/LightGreenConnectionAnim",
                                             "GamePlay/Animations/ConnectionsAnim/PurpleConnectionAnim",
                                             "GamePlay/Animations/ConnectionsAnim/DarkGreenConnectionAnim"}};
inline constexpr std::string_view GrapesDestroyAnim = "GamePlay/Animations/ParticleEffects/GrapesDestroyAnim";
inline constexpr std::string_view MetalBoxDestroyAnim =
    "GamePlay/Animations/ParticleEffects/MetalBoxDestroyAnim";
// The effects in this group share the folder "ParticleEffects", which the drops' own effects in
// DropDestroyAnims do not use.
inline constexpr std::string_view CageDestroyAnim = "GamePlay/Animations/ParticleEffects/CageDestroyAnim";
inline constexpr std::string_view GlueDestroyAnim = "GamePlay/Animations/ParticleEffects/GlueDestroyAnim";
inline constexpr std::string_view PotDestroyAnim = "GamePlay/Animations/ParticleEffects/PotDestroyAnim";
inline constexpr std::string_view OilDestroyAnim = "GamePlay/Animations/ParticleEffects/OilDestroyAnim";
inline constexpr std::string_view ButterflyDestroyAnim =
    "GamePlay/Animations/ParticleEffects/ButterflyDestroyAnim";
inline constexpr std::string_view BoxDestroyAnim = "GamePlay/Animations/ParticleEffects/BoxDestroyAnim";
// A single path, not an entry of a colour table. It differs from the light green entry of
// DropDestroyAnims in both folder and file name, so neither can stand in for the other.
inline constexpr std::string_view LightGreenDestroyAnim =
    "GamePlay/Animations/ParticleEffects/LightGreenDestroyAnim";
// The colour comes last here, and index 2 again says "Green" for light green. BoxDestroyAnim above
// is the path without a colour; looking up a colour outside the five gives an empty path and does
// not fall back to it.
inline constexpr ColorPaths ColorBoxDestroyAnims{
    {"GamePlay/Animations/ParticleEffects/BoxDestroyAnimRed",
     "GamePlay/Animations/ParticleEffects/BoxDestroyAnimYellow",
     "GamePlay/Animations/ParticleEffects/BoxDestroyAnimGreen",
     "GamePlay/Animations/ParticleEffects/BoxDestroyAnimPurple",
     "GamePlay/Animations/ParticleEffects/BoxDestroyAnimDarkGreen"}};

// Boosters.
inline constexpr std::string_view RainbowBoosterAnim = "GamePlay/Animations/Boosters/RainbowBoosterAnim";
inline constexpr std::string_view SnakeBoosterAnim = "GamePlay/Animations/Boosters/SnakeBoosterAnim";
inline constexpr std::string_view SharkBoosterAnim = "GamePlay/Animations/Boosters/SharkBoosterAnim";
inline constexpr std::string_view HammerBoosterAnim = "GamePlay/Animations/Boosters/HammerBoosterAnim";
inline constexpr std::string_view ScraperBoosterAnim = "GamePlay/Animations/Boosters/ScraperBoosterAnim";
// The one booster here with a path for each colour, so a caller needs a colour to choose its
// effect. The paths write "Handpaint" with a small p, unlike the constant, so they cannot be
// derived from its name.
inline constexpr ColorPaths HandPaintBoosterAnims{
    {"GamePlay/Animations/Boosters/RedHandpaintBoosterAnim",
     "GamePlay/Animations/Boosters/YellowHandpaintBoosterAnim",
     "GamePlay/Animations/Boosters/LightGreenHandpaintBoosterAnim",
     "GamePlay/Animations/Boosters/PurpleHandpaintBoosterAnim",
     "GamePlay/Animations/Boosters/DarkGreenHandpaintBoosterAnim"}};

}  // namespace glintfall::Res
