// Textures of sprites and texts at the exact size at which they are shown, so that drawing one is a plain
// copy. Small pictures share pages, which keeps texture switches few.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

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
    const Picture& Add(const PictureKey& key, const SDL_Surface& source);

    /// Drops what has gone unused.
    void BeginFrame();
    void Clear();
    size_t Bytes() const;

private:
    struct Entry {
        Picture picture;
        TextureHandle ownTexture;  // empty for a picture on a page
        int64_t madeAt = 0;
        int64_t usedAt = 0;
    };
    struct Shelf {
        SDL_Texture* page;
        SDL_Rect free;
    };
    struct Hash {
        size_t operator()(const PictureKey& key) const;
    };

    TextureHandle MakeTexture(int width, int height, Uint32 format);
    void PlaceOnPage(Picture& picture);
    void ClearPages();

    SDL_Renderer& _renderer;
    std::unordered_map<PictureKey, Entry, Hash> _entries;
    std::vector<TextureHandle> _pages;
    std::vector<Shelf> _shelves;
    int _lastPageTaken = 0;  // rows that its shelves take
    int64_t _frame = 0;
    uint64_t _lastId = 0;
};

}  // namespace glintfall
