/*
 * Maps the word and colour of a level's goal to an item type, and answers questions about a list
 * of goals. The word is looked up in a fixed table first; a miss falls through to the colour,
 * whose number becomes the item type. The list functions work on the caller's vector and keep no
 * state between calls, so a goal reached later opens nothing until OpenNextGoals runs again.
 */
#include "board/Missions.h"

#include <algorithm>
#include <stdexcept>

namespace glintfall::Missions {

namespace {

struct Keyword {
    std::string_view text;
    MissionItemType type;
};

using enum MissionItemType;

// The search is linear, so the order is free. If a text stood here twice, the first entry would
// win.
constexpr Keyword Keywords[] = {
    {"beartrap", BearTrapField}, {"bigpot", BigPotField},     {"box", BoxField},
    {"boxc", BoxColorField},     {"bubble", RainbowStain},    {"butterfly", ButterflyField},
    {"cage", CageField},         {"dry", DryField},           {"eddings", EddingsField},
    {"fish", FishField},         {"flag", FlagField},         {"glue", GlueField},
    {"grapes", GrapesField},     {"gun", GunField},           {"leaf", LeafField},
    {"leafc", LeafColorField},   {"metalbox", MetalBoxField}, {"nest", NestField},
    {"oil", OilField},           {"pot", PotField},           {"ringbox", RingBoxField},
    {"stone", RockField},        {"water", WaterDrop},
};

const Keyword* FindKeyword(std::string_view text) {
    const Keyword* found = std::ranges::find(Keywords, text, &Keyword::text);
    return found != std::end(Keywords) ? found : nullptr;
}

// One template serves both overloads of Find. The pointer leads into the vector itself, so it
// dangles once the vector reallocates.
auto* FindIn(auto& items, MissionItemType type) {
    const auto found = std::ranges::find(items, type, &MissionItem::type);
    return found != items.end() ? &*found : nullptr;
}

}  // namespace

bool IsKeyword(std::string_view type) {
    return FindKeyword(type) != nullptr;
}

MissionItemType GetMissionItemType(std::string_view type, GridItemColor color) {
    const Keyword* keyword = FindKeyword(type);
    return keyword != nullptr ? keyword->type : GetColorDropMissionItemType(color);
}

MissionItemType GetColorDropMissionItemType(GridItemColor color) {
    if (!IsDropColor(color)) {
        throw std::out_of_range("A drop needs one of the five colours");
    }
    // The cast relies on the five drop types having the same numbers as the five colours in their
    // enums.
    return static_cast<MissionItemType>(color);
}

const MissionItem* Find(const std::vector<MissionItem>& items, MissionItemType type) {
    return FindIn(items, type);
}

MissionItem* Find(std::vector<MissionItem>& items, MissionItemType type) {
    return FindIn(items, type);
}

bool AreAllCompleted(const std::vector<MissionItem>& items) {
    // True for an empty list as well.
    return std::ranges::all_of(items, &MissionItem::IsCompleted);
}

void OpenNextGoals(std::vector<MissionItem>& items) {
    // A goal can be reached before it opens (the stain collects while hidden). Nothing would count for it
    // any more, so the one after it must open in the same go.
    for (size_t i = 1; i < items.size(); ++i) {
        // Going forward lets one pass cascade: if goal 0 is active and reached and goal 1 is
        // hidden but reached, i = 1 opens goal 1 and i = 2 then opens goal 2.
        if (items[i - 1].isActive && items[i - 1].IsCompleted()) {
            items[i].isActive = true;
        }
    }
}

}  // namespace glintfall::Missions
