/*
 * Translates a drawn board, cell by cell, into the grid items from which GameBoardSystem builds a
 * level. ToGridConfig runs a GridWriter once: the first pass writes an item for each cell from the
 * Spellings table, its cover and its tape neighbours, and the second links the cells of two-by-two
 * objects to their parent. The second pass needs the complete list, because it looks ahead to
 * cells on the right and below. Whatever has no spelling ends in Refuse, which throws, so a caller
 * gets a whole grid or none.
 */
#include "board/notation/PictureToGrid.h"

#include <algorithm>
#include <optional>

namespace glintfall {
namespace {

using Content = FieldContentType;
using Type = GridItemConfigType;
using Subtype = GridItemConfigSubtype;

/// How a grid spells a content of a given health: in the open, and under dry ground, glue or a cage.
struct Spelling {
    std::optional<Content> content;
    int health;
    Type type;
    Subtype subtype;
    // Empty where the content cannot start under a cover. With a cover the item's type names the
    // cover, so the subtype alone must tell the content: a box of health 3 is Box3 with Normal in
    // the open, but Glue with Box3 under glue.
    std::optional<Subtype> coveredSubtype;
};

// Content and health together are the key, and a pair that is not listed is refused: a rock of
// health 1 becomes Damaged, one of health 2 Normal, and one of health 3 has no row.
constexpr Spelling Spellings[] = {
    {{}, 0, Type::Normal, Subtype::NoContent, Subtype::NoContent},
    {Content::ColorDrop, 0, Type::Normal, Subtype::Normal, Subtype::Normal},
    {Content::LineDestroyerH, 0, Type::Normal, Subtype::LineDestroyerH, {}},
    {Content::LineDestroyerV, 0, Type::Normal, Subtype::LineDestroyerV, {}},
    {Content::NeighbourDestroyer, 0, Type::Normal, Subtype::NeighbourDestroyer, {}},
    {Content::Water, 0, Type::Normal, Subtype::Water, Subtype::Water},
    {Content::Tape, 0, Type::Tape, Subtype::TapeHS, {}},
    {Content::Box, 1, Type::Box, Subtype::Normal, Subtype::Box},
    {Content::Box, 3, Type::Box3, Subtype::Normal, Subtype::Box3},
    {Content::MetalBox, 1, Type::MetalBox, Subtype::Normal, Subtype::MetalBox},
    {Content::MetalBox, 3, Type::MetalBox3, Subtype::Normal, Subtype::MetalBox3},
    {Content::Rock, 1, Type::Rock, Subtype::Damaged, {}},
    {Content::Rock, 2, Type::Rock, Subtype::Normal, {}},
    {Content::Blocker, 1, Type::Blocker, Subtype::Damaged, Subtype::BlockerDamaged},
    {Content::Blocker, 2, Type::Blocker, Subtype::Normal, Subtype::Blocker},
    {Content::Leaf, 1, Type::Leaf, Subtype::Normal, Subtype::Leaf},
    {Content::Oil, 1, Type::Oil, Subtype::Normal, Subtype::Oil},
    {Content::Pot, 1, Type::Pot, Subtype::Normal, Subtype::Pot},
    {Content::Butterfly, 2, Type::Butterfly, Subtype::Normal, Subtype::Butterfly},
    {Content::BearTrap, 2, Type::BearTrap, Subtype::Normal, {}},
    {Content::Fish, 1, Type::Fish, Subtype::Normal, {}},
    {Content::Flag, 2, Type::Flag, Subtype::Normal, Subtype::Flag},
    {Content::Gun, 1, Type::Gun, Subtype::Normal, {}},
    {Content::Grapes, 3, Type::Grapes, Subtype::Normal, Subtype::Grapes},
    {Content::RingBox, 2, Type::RingBox, Subtype::Normal, Subtype::RingBox},
    {Content::Nest, 9, Type::Nest, Subtype::NestParent, {}},
    {Content::BigPot, 3, Type::BigPot, Subtype::BigPotParent, {}},
    {Content::Eddings, 5, Type::Eddings, Subtype::EddingsParent, {}},
};

Subtype MemberSubtype(Type type) {
    switch (type) {
        case Type::Nest: return Subtype::NestMember;
        case Type::BigPot: return Subtype::BigPotMember;
        default: return Subtype::EddingsMember;
    }
}

class GridWriter {
public:
    explicit GridWriter(const BoardPicture& picture) : _picture(picture) {}

    /// Reading order puts the parent of a two-by-two object before its members, as a grid demands.
    std::vector<GridItemConfig> Write() {
        for (IntVector2 cell : _picture.Cells()) {
            _items.push_back(ItemAt(cell));
        }
        for (IntVector2 cell : _picture.Cells()) {
            // A cell that an earlier parent has claimed is skipped, so the first unclaimed cell in
            // reading order becomes the next parent.
            if (_picture[cell].IsTwoByTwo() && !Item(cell).IsMember()) {
                ClaimMembers(cell);
            }
        }
        // Moves the list out of the member, so a writer serves for one call.
        return std::move(_items);
    }

private:
    GridItemConfig ItemAt(IntVector2 cell) const {
        const CellPicture& drawn = _picture[cell];
        GridItemConfig item;
        item.x = cell.x;
        item.y = cell.y;
        if (drawn.hole) {
            item.type = Type::Empty;
            return item;
        }
        const Spelling& spelling = SpellingAt(cell);
        item.color = drawn.color;
        item.endOfRow = drawn.waterExit ? 1 : 0;
        if (const std::optional<Type> cover = CoverAt(cell)) {
            // CreateCoveredContent in GameBoardSystem makes a metal box under glue only; in a cage
            // or on dry ground the same subtype would fall to its default and start as a colour
            // drop.
            if (!spelling.coveredSubtype || (drawn.content == Content::MetalBox && cover != Type::Glue)) {
                Refuse(cell, "a level cannot start with this content under this cover");
            }
            item.type = *cover;
            item.subtype = *spelling.coveredSubtype;
        } else {
            item.type = spelling.type;
            item.subtype = drawn.content == Content::Tape ? TapePieceAt(cell) : spelling.subtype;
        }
        return item;
    }

    const Spelling& SpellingAt(IntVector2 cell) const {
        const CellPicture& drawn = _picture[cell];
        if (drawn.rainbowStain) {
            Refuse(cell, "the rainbow stain is placed by chance");
        }
        const Spelling* spelling = std::ranges::find_if(Spellings, [&](const Spelling& candidate) {
            return candidate.content == drawn.content && candidate.health == drawn.health;
        });
        const bool coloredFlag = drawn.content == Content::Flag && drawn.color != GridItemColor::Undefined;
        // The item's type says only that the ground is dry, not how worn it is, so just untouched
        // ground can be written.
        const bool wornGround = drawn.dryHealth != 0 && drawn.dryHealth != CellPicture::FreshDryHealth;
        if (spelling == std::end(Spellings) || coloredFlag || wornGround || !drawn.fillings.empty()) {
            Refuse(cell, "a level cannot start with it in this state");
        }
        return *spelling;
    }

    std::optional<Type> CoverAt(IntVector2 cell) const {
        const CellPicture& drawn = _picture[cell];
        const bool dry = drawn.dryHealth > 0;
        // An item has one type to name a cover with. Each flag adds 0 or 1, so a cage on dry
        // ground gives 2 and is refused.
        if (drawn.caged + drawn.glued + dry > 1) {
            Refuse(cell, "a level can start with only one cover on a cell");
        }
        if (drawn.caged || drawn.glued) {
            return drawn.caged ? Type::Cage : Type::Glue;
        }
        return dry ? std::optional(Type::Dry) : std::nullopt;
    }

    // Chooses the piece by whether tape of the same direction continues before and after the cell.
    // Lying tape over x = 2, 3, 4 gives TapeHL, TapeHM and TapeHR; at x = 2 the indices are
    // [0][0][1]. A single cell gives TapeHS.
    Subtype TapePieceAt(IntVector2 cell) const {
        const bool standing = _picture[cell].standingTape;
        const auto continuesTo = [&](IntVector2 other) {
            return _picture.Contains(other) && _picture[other].content == Content::Tape &&
                   _picture[other].standingTape == standing;
        };
        const IntVector2 step = standing ? IntVector2{0, 1} : IntVector2{1, 0};
        constexpr Subtype Pieces[2][2][2] = {
            {{Subtype::TapeHS, Subtype::TapeHL}, {Subtype::TapeHR, Subtype::TapeHM}},
            {{Subtype::TapeVS, Subtype::TapeVT}, {Subtype::TapeVB, Subtype::TapeVM}}};
        return Pieces[standing][continuesTo(cell - step)][continuesTo(cell + step)];
    }

    // A nest whose parent is (2, 1) claims (3, 1), (2, 2) and (3, 2). If the nest cells are drawn
    // three wide, (4, 1) is left as the next parent, finds no nest at (5, 1) and is refused.
    void ClaimMembers(IntVector2 parent) {
        for (IntVector2 offset : {IntVector2{1, 0}, IntVector2{0, 1}, IntVector2{1, 1}}) {
            const IntVector2 cell = parent + offset;
            if (!_picture.Contains(cell) || _picture[cell].content != _picture[parent].content ||
                Item(cell).IsMember()) {
                Refuse(parent, "it must fill two by two cells");
            }
            GridItemConfig& member = Item(cell);
            member.subtype = MemberSubtype(member.type);
            member.parentX = parent.x;
            member.parentY = parent.y;
        }
    }

    // Relies on Cells() running in the order of IndexOf, since the first pass appends items
    // without an index.
    GridItemConfig& Item(IntVector2 cell) { return _items[_picture.IndexOf(cell)]; }

    [[noreturn]] void Refuse(IntVector2 cell, std::string_view reason) const {
        throw NotationError(cell, _picture[cell].ToText(), reason);
    }

    const BoardPicture& _picture;
    std::vector<GridItemConfig> _items;
};

}  // namespace

GridConfig ToGridConfig(const BoardPicture& picture, int maxColors) {
    GridConfig grid;
    grid.maxcolors = maxColors;
    grid.items = GridWriter(picture).Write();
    return grid;
}

}  // namespace glintfall
