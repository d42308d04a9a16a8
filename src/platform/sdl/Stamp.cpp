#include "platform/sdl/Stamp.h"

#include <algorithm>
#include <bit>

namespace glintfall {

namespace {

bool LookTheSame(const Stamp& a, const Stamp& b) {
    return a.picture.id == b.picture.id && SDL_RectEquals(&a.target, &b.target) && a.degrees == b.degrees &&
           std::bit_cast<Uint32>(a.color) == std::bit_cast<Uint32>(b.color) &&
           SDL_RectEquals(&a.bounds, &b.bounds);
}

void AddRegion(std::vector<SDL_Rect>& regions, SDL_Rect added) {
    // Each region is a pass over the whole frame, so beyond a few it is cheaper to join them.
    constexpr size_t MostRegions = 12;
    for (;;) {
        auto joined = std::find_if(regions.begin(), regions.end(), [&](const SDL_Rect& region) {
            return SDL_HasIntersection(&region, &added);
        });
        if (joined == regions.end()) {
            if (regions.size() < MostRegions) {
                break;
            }
            --joined;
        }
        SDL_UnionRect(&*joined, &added, &added);
        regions.erase(joined);
    }
    regions.push_back(added);
}

}  // namespace

std::vector<SDL_Rect> ChangedRegions(std::span<const Stamp> before, std::span<const Stamp> after) {
    // Stamps found in both frames in the same order change nothing. All the others came, went or moved.
    std::vector<SDL_Rect> regions;
    auto unmatched = before.begin();
    const auto addUpTo = [&](auto end) {
        for (; unmatched != end; ++unmatched) {
            AddRegion(regions, unmatched->bounds);
        }
    };
    for (const Stamp& stamp : after) {
        const auto match =
            std::find_if(unmatched, before.end(), [&](const Stamp& old) { return LookTheSame(old, stamp); });
        if (match == before.end()) {
            AddRegion(regions, stamp.bounds);
        } else {
            addUpTo(match);
            ++unmatched;
        }
    }
    addUpTo(before.end());
    return regions;
}

}  // namespace glintfall
