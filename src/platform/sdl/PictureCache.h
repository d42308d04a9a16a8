// Textures of sprites and texts at the exact size at which they are shown, so that drawing one is a plain
// copy. Small pictures share a page, which keeps texture switches few: when it is full, those unused for
// longest make room, and only a frame that needs more than all of it opens another.
#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "platform/sdl/PageSpace.h"
#include "platform/sdl/Resample.h"
#include "platform/sdl/Stamp.h"

namespace glintfall {

struct PictureKey {
    /// Tells apart what is scaled: a texture's path, or a text and its style.
    std::string source;
    Stretch horizontal;
    Stretch vertical;
    /// With a transparent frame of `PictureCache::Frame` pixels, which gives a turned picture smooth edges.
    bool framed = false;

    bool operator==(const PictureKey&) const = default;
};

class PictureCache {
public:
    static constexpr int Frame = 2;

    explicit PictureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// Pictures stay valid until the next `BeginFrame` or `Clear`.
    const Picture* Find(const PictureKey& key);
    /// `source` may lack the columns before `firstColumn`.
    const Picture& Add(const PictureKey& key, const SDL_Surface& source, int firstColumn = 0);

    /// Drops what has gone unused.
    void BeginFrame(SDL_Point screenSize);
    /// Those with a texture of their own that this frame has not asked for.
    void DropUnusedLargeOnes();
    void Clear();
    size_t Bytes() const;
    bool HasPictureOf(const std::string& source) const;

private:
    struct Page {
        TextureHandle texture;
        PageSpace space;
    };
    struct Entry {
        Picture picture;
        /// One of these two holds the pixels.
        Page* page = nullptr;
        TextureHandle ownTexture;
        int64_t madeAt = 0;
        int64_t usedAt = 0;
    };
    struct Hash {
        size_t operator()(const PictureKey& key) const;
    };
    using Entries = std::unordered_map<PictureKey, Entry, Hash>;

    TextureHandle MakeTexture(int width, int height, Uint32 format);
    void PlaceOnPage(Entry& entry);
    bool TryPlace(Entry& entry, Page& page);
    /// False if all on the page is in use.
    bool DropOldest(const Page& page);
    bool HasExpired(const Entry& entry) const;
    Entries::iterator Drop(Entries::iterator entry);

    SDL_Renderer& _renderer;
    Entries _entries;
    std::list<Page> _pages;
    int _pageHeight = 0;
    int64_t _frame = 0;
    uint64_t _lastId = 0;
};

}  // namespace glintfall
