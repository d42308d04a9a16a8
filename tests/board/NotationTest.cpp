/*
 * Checks the text notation in which the tests draw their boards, in both directions. Pictures are
 * parsed and turned into a grid configuration, a level is built from it, and the board is written
 * back as text for comparison. Further tests cover the tape pieces that are derived from
 * neighbouring cells and the exact wording of errors.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/Enum.h"
#include "board/notation/PictureOfBoard.h"
#include "board/notation/PictureToGrid.h"
#include "support/chain/PictureLevel.h"

namespace glintfall {
namespace {

using Subtype = GridItemConfigSubtype;

GridConfig GridOf(const PictureRows& rows) {
    return ToGridConfig(BoardPicture::Parse(rows), ColorCount);
}

TEST(Notation, EverythingAGridCanHoldComesBackFromTheBuiltBoard) {
    const PictureRows rows = {
        "_    r    y-   g|    p*   d    W     .    _",   "B    B3r  M    M3    R    R1y  X     X1g  O",
        "L    Lp   P    BF    BT   FI   FL    GN   GR",  "N    N    BP   BP    E    E    N     N    RB",
        "N    N    BP   BP    E    E    N     N    ||",  "[r]  [.]  [W]  [B3y] [X1] [Ld] [O]   [P]  ||",
        "(r)  (.)  (M)  (M3)  (BF) (FL) (GR)  (RB) (B)", "r~   .~   W~   Xr~   ==   ==   y!    .!   (g)!"};
    const GridConfig grid = GridOf(rows);

    HeadlessLevel level(EndlessLevel(), std::make_shared<GridConfig>(grid), 1);

    // Both sides go through ToText, so the spacing in the rows above does not matter.
    EXPECT_EQ(PictureOf(level.Game()).ToText(), BoardPicture::Parse(rows).ToText());
    std::set<GridItemConfigType> types;
    for (const GridItemConfig& item : grid.items) {
        types.insert(item.type);
    }
    // The picture has to contain each cell type of the grid format. A type added to the
    // enumeration fails here until a cell for it is added to the rows.
    EXPECT_THAT(types, testing::ElementsAreArray(ValuesOf<GridItemConfigType>));
}

TEST(Notation, WritesWhatPlayBringsAboutWithTheColumnsLinedUp) {
    PictureLevel level({"E2rd E ([r-])~1!@", "E E FL1y", "B2 R2 BT1"}, {.opened = false});

    // Columns are as wide as the widest cell of the whole picture, here the 10 characters of the
    // caged drop, plus one space, and the last column gets no padding. R2 comes back in its
    // shorter form R, while B2 keeps its number.
    EXPECT_EQ(level.Picture(),
              "E2rd       E          ([r-])~1!@\n"
              "E          E          FL1y\n"
              "B2         R          BT1\n");
}

TEST(Notation, ARunOfTapeGetsItsEndPieces) {
    std::vector<Subtype> pieces;
    for (const GridItemConfig& item : GridOf({"== == == ||", "|| == || ||", "== || == ||"}).items) {
        pieces.push_back(item.subtype);
    }

    using enum GridItemConfigSubtype;
    // A run is followed along the direction of the tape only. The three upright pieces in the last
    // column become top, middle and bottom, whereas the upright piece beside them in the second
    // row has lying tape above and below it and stays a single.
    EXPECT_THAT(pieces, testing::ElementsAre(TapeHL, TapeHM, TapeHR, TapeVT,  //
                                             TapeVS, TapeHS, TapeVS, TapeVM,  //
                                             TapeHS, TapeVS, TapeHS, TapeVB));
}

TEST(Notation, AMistakeIsNamedWithItsRowAndColumn) {
    // Rows and columns are counted from 1. In the last case the N at row 1, column 2 claims the
    // two by two block to its right and below, so the N at row 2, column 1 lacks a free partner
    // and is the one reported.
    const std::pair<PictureRows, std::string> cases[] = {
        {{}, "row 1, column 1: the board has no cells"},
        {{"r r r", "r r"}, "row 2, column 3: the row has 2 cells, but the first has 3"},
        {{"r r", "r Q"}, R"(row 2, column 2: "Q": there is no such content)"},
        {{"r [r"}, R"(row 1, column 2: "[r": the cage lacks its ']')"},
        {{"Pr"}, R"(row 1, column 1: "Pr": 'r' has no meaning here)"},
        {{"B4"}, R"(row 1, column 1: "B4": it cannot have a health of 4)"},
        {{"B2"}, R"(row 1, column 1: "B2": a level cannot start with it in this state)"},
        {{"r~1"}, R"(row 1, column 1: "r~1": a level cannot start with it in this state)"},
        {{"[R]"}, R"(row 1, column 1: "[R]": a level cannot start with this content under this cover)"},
        {{"M~"}, R"(row 1, column 1: "M~": a level cannot start with this content under this cover)"},
        {{"(r)~"}, R"(row 1, column 1: "(r)~": a level can start with only one cover on a cell)"},
        {{"r@"}, R"(row 1, column 1: "r@": the rainbow stain is placed by chance)"},
        {{"N N N", "N N N"}, R"(row 1, column 3: "N": it must fill two by two cells)"},
        {{"r N N", "N N N", "N N r"}, R"(row 2, column 1: "N": it must fill two by two cells)"},
    };
    for (const auto& [rows, message] : cases) {
        // The message is compared as a whole here, not by a part of it.
        EXPECT_THAT([&] { GridOf(rows); }, testing::ThrowsMessage<NotationError>(message));
    }
}

}  // namespace
}  // namespace glintfall
