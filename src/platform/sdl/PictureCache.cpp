/*
 * Scales a picture once, keeps it as a texture and hands it out again. A caller asks Find and, on
 * a miss, gives the source to Add, which puts a small result on a shared page and a large one in a
 * texture of its own. The frame counter is the clock: Find and Add stamp entries with it, and
 * eviction compares the stamps. BeginFrame comes before the pictures of a frame, as it sets the
 * page height and clears out idle entries and empty pages.
 */
#include "platform/sdl/PictureCache.h"

#include <algorithm>

namespace glintfall {

namespace {

/// Room for all that a full board shows at once, and for the sizes that its pieces pass through.
int PageHeightFor(SDL_Point screenSize) {
    constexpr int ScreensAPage = 3;
    constexpr int Step = 256;
    constexpr int Lowest = 512;
    constexpr int Highest = 4096;
    // A screen of 1920 by 1080 makes 1012 rows, three of them 3036, which rounds to 3072. Steps of
    // 256 keep the height a multiple of PageSpace::CellSide.
    const int height = screenSize.x * screenSize.y / PageSpace::Width * ScreensAPage;
    return std::clamp((height + Step / 2) / Step * Step, Lowest, Highest);
}

size_t AreaOf(const SDL_Rect& rect) {
    return static_cast<size_t>(rect.w) * rect.h;
}

}  // namespace

size_t PictureCache::Hash::operator()(const PictureKey& key) const {
    // The spans and the frame flag are left out, which costs no more than collisions, as equality
    // still compares them.
    size_t hash = std::hash<std::string>()(key.source);
    for (const Stretch* axis : {&key.horizontal, &key.vertical}) {
        for (const int number : {axis->sourceStart, axis->first, axis->count}) {
            hash = hash * 8191 + number;
        }
    }
    return hash;
}

const Picture* PictureCache::Find(const PictureKey& key) {
    const auto entry = _entries.find(key);
    if (entry == _entries.end()) {
        return nullptr;
    }
    entry->second.usedAt = _frame;
    return &entry->second.picture;
}

const Picture& PictureCache::Add(const PictureKey& key, const SDL_Surface& source, int firstColumn) {
    Stretch horizontal = key.horizontal;
    // Resample counts columns from the surface's left edge. The entry is still stored under the
    // unshifted key, so Find does not depend on which columns were loaded.
    horizontal.sourceStart -= firstColumn;
    SurfaceHandle scaled = Resample(source, horizontal, key.vertical);
    if (key.framed) {
        scaled = WithClearFrame(*scaled, Frame);
    }
    Entry entry{
        .picture = {.id = ++_lastId, .pixels = {0, 0, scaled->w, scaled->h}, .opaque = IsOpaque(*scaled)},
        .madeAt = _frame,
        .usedAt = _frame};
    Picture& picture = entry.picture;
    constexpr int LargestShareOfPage = 24;
    // With 3072 rows the limit is 262144 pixels, such as 512 by 512. At most half a page each way,
    // a picture is sure to fit an empty page.
    if (scaled->w <= PageSpace::Width / 2 && scaled->h <= _pageHeight / 2 &&
        scaled->w * scaled->h <= PageSpace::Width * _pageHeight / LargestShareOfPage) {
        PlaceOnPage(entry);
    } else {
        // In the screen's own format, an opaque picture is copied row by row.
        const Uint32 format = picture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
        entry.ownTexture = MakeTexture(scaled->w, scaled->h, format);
        picture.texture = entry.ownTexture.get();
    }
    SDL_UpdateTexture(picture.texture, &picture.pixels, scaled->pixels, scaled->pitch);
    return _entries.emplace(key, std::move(entry)).first->second.picture;
}

TextureHandle PictureCache::MakeTexture(int width, int height, Uint32 format) {
    // Streaming, because the software renderer run-length encodes static textures, which costs more than it
    // saves.
    TextureHandle texture(
        OrThrow(SDL_CreateTexture(&_renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height),
                "Cannot make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void PictureCache::PlaceOnPage(Entry& entry) {
    for (Page& page : _pages) {
        // Each round evicts at least one entry or ends the loop. The new entry is not in the map
        // yet, so it cannot be evicted itself.
        do {
            if (TryPlace(entry, page)) {
                return;
            }
        } while (DropOldest(page));
    }
    // Entries hold the address of their page, so the pages are in a list, whose elements stay put
    // while others come and go.
    _pages.push_back(
        {MakeTexture(PageSpace::Width, _pageHeight, SDL_PIXELFORMAT_ARGB8888), PageSpace(_pageHeight)});
    TryPlace(entry, _pages.back());
}

bool PictureCache::TryPlace(Entry& entry, Page& page) {
    Picture& picture = entry.picture;
    const std::optional<SDL_Rect> place = page.space.Take(picture.pixels.w, picture.pixels.h);
    if (place) {
        entry.page = &page;
        picture.texture = page.texture.get();
        picture.pixels = *place;
    }
    return place.has_value();
}

bool PictureCache::DropOldest(const Page& page) {
    // What the last frame showed is likely still to come in this one.
    std::vector<Entries::iterator> unused;
    for (auto each = _entries.begin(); each != _entries.end(); ++each) {
        if (each->second.page == &page && each->second.usedAt < _frame - 1) {
            unused.push_back(each);
        }
    }
    // Many at once, so that their places join up.
    constexpr size_t ShareDropped = 4;
    // Rounded up, so that 5 unused entries lose 2 and a single one still goes.
    const size_t count = (unused.size() + ShareDropped - 1) / ShareDropped;
    // The id settles ties, so the choice does not hang on the order of the hash map.
    std::ranges::sort(unused, {},
                      [](auto each) { return std::pair(each->second.usedAt, each->second.picture.id); });
    for (size_t i = 0; i < count; ++i) {
        Drop(unused[i]);
    }
    return count > 0;
}

bool PictureCache::HasExpired(const Entry& entry) const {
    constexpr int64_t ShortestWait = 3;
    constexpr int64_t LongestWait = 120;
    constexpr int64_t WaitOnFirstPage = 480;
    // BeginFrame asks before it counts up, so what the frame just ended has shown is idle for 0. A
    // large picture made in frame 100 and last used in frame 140 is kept for 40 idle frames.
    const int64_t idle = _frame - entry.usedAt;
    if (entry.page) {
        // Entries on later pages go quickly, so that those pages empty and BeginFrame can remove
        // them.
        return idle > (entry.page == &_pages.front() ? WaitOnFirstPage : ShortestWait);
    }
    // A large picture waits as long as it has served, within limits: the passing sizes of a growing panel go
    // soon, and a background outlasts a short absence.
    return idle > std::clamp(entry.usedAt - entry.madeAt, ShortestWait, LongestWait);
}

PictureCache::Entries::iterator PictureCache::Drop(Entries::iterator entry) {
    if (Page* const page = entry->second.page) {
        page->space.GiveBack(entry->second.picture.pixels);
    }
    return _entries.erase(entry);
}

void PictureCache::BeginFrame(SDL_Point screenSize) {
    // All pages have the same height, which Add and Bytes rely on, so a new one means starting
    // over.
    if (const int height = PageHeightFor(screenSize); height != _pageHeight) {
        Clear();
        _pageHeight = height;
    }
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        entry = HasExpired(entry->second) ? Drop(entry) : std::next(entry);
    }
    _pages.remove_if([](const Page& page) { return page.space.IsEmpty(); });
    ++_frame;
}

void PictureCache::DropUnusedLargeOnes() {
    // These hold no place on a page, so erasing them without Drop leaves nothing marked as taken.
    std::erase_if(_entries,
                  [&](const auto& each) { return each.second.ownTexture && each.second.usedAt < _frame; });
}

void PictureCache::Clear() {
    _entries.clear();
    _pages.clear();
}

size_t PictureCache::Bytes() const {
    size_t pixels = _pages.size() * PageSpace::Width * _pageHeight;
    for (const auto& [key, entry] : _entries) {
        // A page counts in full, however little of it is taken. Both texture formats use four
        // bytes a pixel.
        pixels += entry.ownTexture ? AreaOf(entry.picture.pixels) : 0;
    }
    return pixels * sizeof(Uint32);
}

bool PictureCache::HasPictureOf(const std::string& source) const {
    return std::ranges::any_of(_entries, [&](const auto& each) { return each.first.source == source; });
}

}  // namespace glintfall
