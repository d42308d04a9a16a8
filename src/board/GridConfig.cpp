/*
 * Turns the JSON of a grid file into a GridConfig and rejects a layout the game could not build.
 * `Load` finds the file and hands it to `FromJson`, which reads the colour limit, then the cells,
 * then the tutorial steps. Numbers are cast to enumerations first and checked afterwards, and a
 * failed check throws through `Json::Fail` on the value at fault. Cells are read in file order,
 * because each member of a large object is checked against the cells before it.
 */
#include "board/GridConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Enum.h"
#include "base/Resources.h"

namespace glintfall {

namespace {

using Type = GridItemConfigType;
using Subtype = GridItemConfigSubtype;

int CountDistinct(const std::vector<GridItemConfig>& items, int GridItemConfig::* coordinate) {
    std::vector<int> values;
    values.reserve(items.size());
    for (const GridItemConfig& item : items) {
        values.push_back(item.*coordinate);
    }
    // `std::unique` drops only neighbouring duplicates, so the values must be sorted first. For 4,
    // 0, 4, 1 the result is 3. Gaps do not count: x values of 0 and 5 make two columns.
    std::ranges::sort(values);
    return static_cast<int>(std::unique(values.begin(), values.end()) - values.begin());
}

template <class Enum>
Enum ReadEnum(const Json& json, Enum fallback) {
    // The cast accepts any number, so the result may be no enumerator at all. Callers that depend
    // on a valid value must check it themselves.
    return static_cast<Enum>(json.IntOr(static_cast<int>(fallback)));
}

IntVector2 ReadCell(const Json& json) {
    return {json["x"].IntOr(0), json["y"].IntOr(0)};
}

std::vector<IntVector2> ReadCells(const Json& json) {
    std::vector<IntVector2> cells;
    for (const Json& cell : json.Items()) {
        cells.push_back(ReadCell(cell));
    }
    return cells;
}

bool MayHoldDrop(Type type) {
    return type == Type::Normal || type == Type::Dry || type == Type::Glue || type == Type::Cage;
}

// `earlier` holds the cells read so far, without this one.
GridItemConfig ReadItem(const Json& json, const std::vector<GridItemConfig>& earlier) {
    const GridItemConfig item{.x = json["x"].IntOr(0),
                              .y = json["y"].IntOr(0),
                              .type = ReadEnum(json["type"], Type::Normal),
                              .subtype = ReadEnum(json["subtype"], Subtype::Normal),
                              .color = ReadEnum(json["color"], GridItemColor::Undefined),
                              .endOfRow = json["endOfRow"].IntOr(0),
                              .parentX = json["parentX"].IntOr(0),
                              .parentY = json["parentY"].IntOr(0)};
    // A number such as 25, one past MetalBox3, gets through the cast and is caught here. The
    // subtype is not checked, since one without meaning for the type counts as Normal.
    if (NameOf(item.type).empty()) {
        json["type"].Fail(fmt::format("{} is no cell type", static_cast<int>(item.type)));
    }
    // The colour is checked only for types that can hold a drop. For the others an unknown number
    // is let through.
    if (MayHoldDrop(item.type) && NameOf(item.color).empty()) {
        json["color"].Fail(fmt::format("{} is no colour", static_cast<int>(item.color)));
    }
    const auto isItsParent = [&](const GridItemConfig& other) {
        return other.IsParent() && other.type == item.type && other.Cell() == item.ParentCell();
    };
    // A BigPot member with parentX 2 and parentY 3 needs a BigPot parent at (2, 3) earlier in the
    // list. A Nest parent there does not count, and neither does a parent that comes later.
    if (item.IsMember() && std::ranges::none_of(earlier, isItsParent)) {
        json.Fail(fmt::format("no {} parent at ({}, {}) comes before this member", NameOf(item.type),
                              item.parentX, item.parentY));
    }
    return item;
}

TutorialResult ReadResult(const Json& json) {
    const FieldContentType type = ReadEnum(json["fieldContentType"], FieldContentType::ColorDrop);
    // A missing type falls back to ColorDrop, while a number outside the permitted contents fails
    // here.
    if (!IsSelectable(type) && type != FieldContentType::Water) {
        json["fieldContentType"].Fail("a tutorial can only place a drop, a destroyer or water");
    }
    return {type, ReadCell(json["position"])};
}

TutorialStep ReadStep(const Json& json) {
    TutorialStep step{.text = json["text"].StringOr(""),
                      .fieldsToSelect = ReadCells(json["fieldsToSelect"]),
                      .allFieldsToSelectRequired = json["allFieldsToSelectRequired"].BoolOr(false),
                      .showHand = json["showHand"].BoolOr(false),
                      .keepTutorialMsg = json["keepTutorialMsg"].BoolOr(false),
                      .fieldsToHighlight = ReadCells(json["fieldsToHighlight"])};
    for (const Json& result : json["result"].Items()) {
        step.result.push_back(ReadResult(result));
    }
    return step;
}

}  // namespace

// Type and subtype must agree: a Nest with the subtype BigPotParent is neither a parent nor a
// member.
bool GridItemConfig::IsParent() const {
    return (type == Type::BigPot && subtype == Subtype::BigPotParent) ||
           (type == Type::Nest && subtype == Subtype::NestParent) ||
           (type == Type::Eddings && subtype == Subtype::EddingsParent);
}

bool GridItemConfig::IsMember() const {
    return (type == Type::BigPot && subtype == Subtype::BigPotMember) ||
           (type == Type::Nest && subtype == Subtype::NestMember) ||
           (type == Type::Eddings && subtype == Subtype::EddingsMember);
}

int GridConfig::Columns() const {
    return CountDistinct(items, &GridItemConfig::x);
}

int GridConfig::Rows() const {
    return CountDistinct(items, &GridItemConfig::y);
}

const TutorialStep* GridConfig::StepAt(int moves) const {
    // With two steps, 0 and 1 give a step, while 2 and any negative number give null. The pointer
    // leads into `tutorial`, so it must not be kept beyond a change to that vector or the life of
    // the config.
    return moves >= 0 && moves < std::ssize(tutorial) ? &tutorial[moves] : nullptr;
}

std::string GridConfig::PathOf(int grid) {
    return "Configs/GridConfigs/grid" + std::to_string(grid);
}

GridConfig GridConfig::Load(const Resources& resources, int grid) {
    return FromJson(resources.LoadJson(PathOf(grid)));
}

GridConfig GridConfig::FromJson(const Json& json) {
    GridConfig config;
    // The default is the value already in the config, so a file without the key plays with all
    // ColorCount colours.
    config.maxcolors = json["maxcolors"].IntOr(config.maxcolors);
    if (config.maxcolors < 1 || config.maxcolors > ColorCount) {
        json["maxcolors"].Fail(fmt::format("{} is not from 1 to {}", config.maxcolors, ColorCount));
    }

    for (const Json& wrapper : json["items"].Items()) {
        // ReadItem is done with the list before `push_back` can move its storage.
        config.items.push_back(ReadItem(wrapper["item"], config.items));
    }
    if (config.items.empty()) {
        json["items"].Fail("the board has no cells");
    }
    // The limit applies to distinct coordinates, not to the largest one, so this does not bound x
    // or y themselves.
    if (config.Columns() > MaxBoardSide || config.Rows() > MaxBoardSide) {
        json["items"].Fail(fmt::format("a board of {} by {} is above {} cells a side", config.Columns(),
                                       config.Rows(), MaxBoardSide));
    }

    for (const Json& step : json["tutorial"].Items()) {
        config.tutorial.push_back(ReadStep(step));
    }
    return config;
}

}  // namespace glintfall
