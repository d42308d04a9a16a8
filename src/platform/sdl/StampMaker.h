// Turns a draw list into stamps: snaps each item to whole pixels and finds or makes its picture at that size.
#pragma once

#include <optional>
#include <vector>

#include "base/Resources.h"
#include "engine/DrawList.h"
#include "platform/sdl/FontStack.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SourceCache.h"

namespace glintfall {

class StampMaker {
public:
    StampMaker(SDL_Renderer& renderer, const Resources& resources, FontStack& fonts);

    /// One frame. The stamps' textures are valid until the next.
    void Make(const DrawList& list, SDL_Point screenSize, std::vector<Stamp>& stamps);
    /// For when the renderer has lost its textures.
    void ForgetPictures() { _pictures.Clear(); }
    /// At the fullest moment of the last frame.
    size_t Bytes() const { return _bytes + _fonts.GlyphBytes(); }
    bool Holds(const std::string& texture) const;

private:
    std::optional<Stamp> StampOf(const DrawItem& item);
    SDL_Rect TargetOf(const DrawItem& item) const;
    SDL_Rect Snap(Rect area) const;
    SDL_Point RestingSize(const Lettering& lettering) const;

    /// These complete the key. Null for what cannot be loaded.
    const Picture* TextPicture(const DrawItem& item, PictureKey& key);
    const Picture* SpritePicture(const DrawItem& item, PictureKey& key);
    /// Its source is too large to keep, and only the part shown is loaded.
    const Picture* LandscapePicture(const PictureKey& key);
    SurfaceHandle LoadTexture(const std::string& texture, Columns columns = {}) const;

    const Resources& _resources;
    FontStack& _fonts;
    SourceCache _sources;
    PictureCache _pictures;
    SDL_Rect _screen{};
    float _pixelsPerUnit = 0;
    size_t _bytes = 0;
};

}  // namespace glintfall
