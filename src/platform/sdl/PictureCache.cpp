#include "platform/sdl/PictureCache.h"

#include <algorithm>

namespace glintfall {

namespace {

constexpr int PageSide = 1024;
constexpr size_t PagePixels = size_t{PageSide} * PageSide;

size_t AreaOf(const SDL_Rect& rect) {
    return static_cast<size_t>(rect.w) * rect.h;
}

}  // namespace

size_t PictureCache::Hash::operator()(const PictureKey& key) const {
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

const Picture& PictureCache::Add(const PictureKey& key, const SDL_Surface& source) {
    SurfaceHandle scaled = Resample(source, key.horizontal, key.vertical);
    if (key.framed) {
        scaled = WithClearFrame(*scaled, Frame);
    }
    Entry entry{
        .picture = {.id = ++_lastId, .pixels = {0, 0, scaled->w, scaled->h}, .opaque = IsOpaque(*scaled)},
        .madeAt = _frame,
        .usedAt = _frame};
    Picture& picture = entry.picture;
    if (scaled->w <= PageSide && scaled->h <= PageSide / 4 && AreaOf(picture.pixels) <= PagePixels / 8) {
        PlaceOnPage(picture);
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

void PictureCache::PlaceOnPage(Picture& picture) {
    constexpr int ShelfStep = 16;
    SDL_Rect& pixels = picture.pixels;
    const int height = (pixels.h + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& each) {
        return each.free.w >= pixels.w && each.free.h >= height && each.free.h <= height * 3 / 2;
    });
    if (shelf == _shelves.end()) {
        if (_pages.empty() || _lastPageTaken + height > PageSide) {
            _pages.push_back(MakeTexture(PageSide, PageSide, SDL_PIXELFORMAT_ARGB8888));
            _lastPageTaken = 0;
        }
        shelf = _shelves.insert(shelf, {_pages.back().get(), {0, _lastPageTaken, PageSide, height}});
        _lastPageTaken += height;
    }
    picture.texture = shelf->page;
    pixels.x = shelf->free.x;
    pixels.y = shelf->free.y;
    shelf->free.x += pixels.w;
    shelf->free.w -= pixels.w;
}

void PictureCache::BeginFrame() {
    // A large picture waits as long as it has served, within limits: the passing sizes of a growing panel go
    // soon, and a background outlasts a short absence.
    constexpr int64_t ShortestWait = 3;
    constexpr int64_t LongestWait = 120;
    std::erase_if(_entries, [&](const auto& each) {
        const Entry& entry = each.second;
        return entry.ownTexture &&
               _frame - entry.usedAt > std::clamp(entry.usedAt - entry.madeAt, ShortestWait, LongestWait);
    });

    // Pages have no holes to reuse. Once they hold mostly old pictures they start afresh.
    constexpr size_t PagesAlwaysAllowed = 2;
    constexpr size_t MostWaste = 3;
    size_t livePixels = 0;
    for (const auto& [key, entry] : _entries) {
        livePixels += !entry.ownTexture && entry.usedAt == _frame ? AreaOf(entry.picture.pixels) : 0;
    }
    if (_pages.size() > PagesAlwaysAllowed + MostWaste * livePixels / PagePixels) {
        ClearPages();
    }
    ++_frame;
}

void PictureCache::ClearPages() {
    std::erase_if(_entries, [](const auto& each) { return !each.second.ownTexture; });
    _shelves.clear();
    _pages.clear();
}

void PictureCache::Clear() {
    ClearPages();
    _entries.clear();
}

size_t PictureCache::Bytes() const {
    size_t pixels = _pages.size() * PagePixels;
    for (const auto& [key, entry] : _entries) {
        pixels += entry.ownTexture ? AreaOf(entry.picture.pixels) : 0;
    }
    return pixels * sizeof(Uint32);
}

}  // namespace glintfall
