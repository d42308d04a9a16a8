/*
 * Takes each draw item from canvas units to a stamp: a target in whole pixels, a test against clip
 * and screen, then a key that says which source pixels are stretched to which length. A finished
 * picture is looked up by that key, and on a miss it is made from a source surface that a second
 * cache holds for some frames. Make must set the screen and the scale first, since the later steps
 * read both from the members. An item that shows nothing, or whose source fails, gives no stamp.
 */
#include "platform/sdl/StampMaker.h"

#include "base/Log.h"
#include "engine/SpriteCatalog.h"
#include "platform/sdl/TextRaster.h"

namespace glintfall {

namespace {

/// How many frames a source is held after a picture was last made from it. A small one is likely to be needed
/// at another size; a large one, or a text, only while it is growing or sliding.
constexpr int SmallSourceFrames = 300;
constexpr int PassingSourceFrames = 20;
constexpr int SmallSourcePixels = 256 * 256;
constexpr int LandscapePixels = 2048 * 1024;

/// The longest side of a picture that has to be made whole: text, or something turned.
constexpr int LongestSide = 4096;

SDL_Rect Grown(SDL_Rect rect, int by) {
    return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by};
}

// Position and size are rounded apart, so the far edge can be off by up to a pixel; growing by 1
// covers that. A target of 100 x 50 at 0, 0 turned by 90 degrees gives 52 x 102 at 24, -26.
SDL_Rect BoxAround(SDL_Rect target, float degrees) {
    const Vec2 size{float(target.w), float(target.h)};
    const Transform turn{.position = Vec2{float(target.x), float(target.y)} + size / 2, .rotation = degrees};
    const Rect box = turn.Bounds(Rect::Around({}, size));
    return Grown({Round(box.min.x), Round(box.min.y), Round(box.Size().x), Round(box.Size().y)}, 1);
}

/// Of a picture longer than the screen only the part on it is made, in steps, so that it lasts while it
/// moves.
void CropToScreen(Stretch& axis, int& position, int& length, int screenLength) {
    constexpr int Step = 128;
    if (length > screenLength) {
        // A length of 3000 at -300 on a screen of 1000 starts at 256 and ends at 1408, so 1152
        // pixels are made and shown from -44. Every position from -383 to -281 gives the same
        // crop. The item must touch the screen, or the count could be zero or less.
        axis.first = std::max(0, -position) / Step * Step;
        axis.count = std::min(length, (screenLength - position + Step - 1) / Step * Step) - axis.first;
        position += axis.first;
        length = axis.count;
    }
}

/// The borders are in canvas units. They shrink together where there is no room for both.
void SetBorders(Stretch& axis, float start, float end, float spriteLength, float pixelsPerUnit) {
    if (start + end > 0) {
        const float sourceScale = axis.source.length / spriteLength;
        // Borders of 10 and 10 units at 3 pixels a unit need 60 pixels. On a target of 50 the
        // scale drops to 2.5 and each becomes 25. The target length is the one before any
        // cropping.
        const float targetScale = std::min(pixelsPerUnit, axis.target.length / (start + end));
        axis.source.startBorder = start * sourceScale;
        axis.source.endBorder = end * sourceScale;
        axis.target.startBorder = start * targetScale;
        axis.target.endBorder = end * targetScale;
    }
}

/// Small letters need more, since their strokes are widened by whole pixels of the raster.
int OversamplingFor(const DrawItem& text, float pixelsPerUnit) {
    constexpr float SmallEmPixels = 24;
    constexpr float MuchEnlarged = 2;
    const bool isSmall = text.lettering->fontSize * pixelsPerUnit < SmallEmPixels;
    return isSmall || std::max(std::abs(text.scale.x), std::abs(text.scale.y)) > MuchEnlarged ? 4 : 2;
}

/// The same for texts that look the same, and unlike any texture's path.
std::string NameOf(const Lettering& lettering, int oversampling, float pixelsPerUnit) {
    std::string name(1, static_cast<char>(oversampling));
    const auto add = [&](const auto&... values) {
        (name.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
    };
    // The values go in as raw bytes, so none may hold a pointer or padding, or equal texts could
    // get different names.
    add(pixelsPerUnit, lettering.size, lettering.fontSize, lettering.color, lettering.outlineColor,
        lettering.outlineWidth);
    for (const Lettering::Line& line : lettering.lines) {
        add(line.center, line.text.size());
        name.append(reinterpret_cast<const char*>(line.text.data()), line.text.size() * sizeof(char32_t));
    }
    return name;
}

}  // namespace

StampMaker::StampMaker(SDL_Renderer& renderer, const Resources& resources, FontStack& fonts)
    : _resources(resources), _fonts(fonts), _pictures(renderer) {}

void StampMaker::Make(const DrawList& list, SDL_Point screenSize, std::vector<Stamp>& stamps) {
    _screen = {0, 0, screenSize.x, screenSize.y};
    _pixelsPerUnit =
        std::min(float(screenSize.x) / list.canvasSize.x, float(screenSize.y) / list.canvasSize.y);
    _pictures.BeginFrame(screenSize);
    _bytes = 0;
    stamps.clear();
    for (const DrawItem& item : list.items) {
        if (const auto stamp = StampOf(item)) {
            stamps.push_back(*stamp);
        }
    }
    // Counted before EndFrame lets old sources go. LandscapePicture may have noted a higher sum
    // during the frame, which then stays.
    _bytes = std::max(_bytes, _pictures.Bytes() + _sources.Bytes());
    _sources.EndFrame();
}

// Also true for a texture that failed to load, while its null is remembered.
bool StampMaker::Holds(const std::string& texture) const {
    return _sources.Holds(texture) || _pictures.HasPictureOf(texture);
}

std::optional<Stamp> StampMaker::StampOf(const DrawItem& item) {
    constexpr float FinestAngle = 0.02f;
    // The remainder lies between -180 and 180, and its sign is turned because a stamp counts
    // clockwise: 350 becomes 10. At 0.02 degrees the end of a side of 4096 pixels moves by less
    // than one pixel, so smaller angles are drawn upright.
    const float degrees = -std::remainder(item.rotation, 360.0f);
    const bool turned = std::abs(degrees) > FinestAngle;
    Stamp stamp{.target = TargetOf(item), .degrees = turned ? degrees : 0, .color = ToBytes(item.tint)};
    SDL_Rect& target = stamp.target;
    if (SDL_RectEmpty(&target) || stamp.color.a == 0 ||
        (turned && std::max(target.w, target.h) > LongestSide)) {
        return std::nullopt;
    }

    const auto axis = [](int length, float size) {
        return Stretch{.target = {float(length)}, .mirrored = size < 0, .count = length};
    };
    // The key takes the lengths without the frame, so it has to be filled in before the target
    // grows. The target has lost the sign of the size, hence mirroring is read from the item.
    PictureKey key{
        .horizontal = axis(target.w, item.size.x), .vertical = axis(target.h, item.size.y), .framed = turned};
    if (turned) {
        target = Grown(target, PictureCache::Frame);
    }
    const SDL_Rect box = turned ? BoxAround(target, degrees) : target;
    const SDL_Rect clip = Snap(item.clip);
    SDL_Rect shown;
    // Tested before any source is fetched, so that an item out of sight costs no loading and
    // CropToScreen gets only targets that touch the screen.
    if (!SDL_IntersectRect(&clip, &_screen, &shown) || !SDL_IntersectRect(&box, &shown, &stamp.bounds)) {
        return std::nullopt;
    }
    if (!turned) {
        // A plain rectangle needs no picture and is filled with the colour. A turned one goes on
        // and gets the white pixel of LoadTexture.
        if (item.sprite && item.sprite->texture.empty()) {
            return stamp;
        }
        // Screens slide up and down, which would have a landscape loaded and scaled again for every step.
        constexpr int ScreensHighMadeWhole = 2;
        CropToScreen(key.horizontal, target.x, target.w, _screen.w);
        if (target.h > ScreensHighMadeWhole * _screen.h) {
            CropToScreen(key.vertical, target.y, target.h, _screen.h);
        }
    }

    const Picture* picture = item.lettering ? TextPicture(item, key) : SpritePicture(item, key);
    if (!picture) {
        return std::nullopt;
    }
    stamp.picture = *picture;
    return stamp;
}

SDL_Rect StampMaker::TargetOf(const DrawItem& item) const {
    const bool upright = item.rotation == 0;
    if (item.sprite && upright) {
        // Snapping the edges, not the size, leaves neither a gap nor an overlap between neighbours.
        return Snap(Rect::Around(item.center, {std::abs(item.size.x), std::abs(item.size.y)}));
    }
    // Text and turned things keep their size wherever they are, and so their picture.
    Vec2 size = item.size * _pixelsPerUnit;
    if (item.lettering) {
        const SDL_Point resting = RestingSize(*item.lettering);
        size = Vec2{float(resting.x), float(resting.y)} * item.scale;
    }
    const SDL_Rect center = Snap({item.center, item.center});
    // Rounding the half makes both sides even and independent of the position: 25.4 pixels become
    // 26 everywhere.
    const SDL_Point half{Round(std::abs(size.x) / 2), Round(std::abs(size.y) / 2)};
    return {center.x - half.x, center.y - half.y, 2 * half.x, 2 * half.y};
}

SDL_Rect StampMaker::Snap(Rect area) const {
    const auto x = [&](float unit) { return Round(float(_screen.w) / 2 + unit * _pixelsPerUnit); };
    const auto y = [&](float unit) { return Round(float(_screen.h) / 2 - unit * _pixelsPerUnit); };
    // Canvas y grows upwards from the middle and screen y downwards from the top, so max.y gives
    // the upper edge.
    return {x(area.min.x), y(area.max.y), x(area.max.x) - x(area.min.x), y(area.min.y) - y(area.max.y)};
}

SDL_Point StampMaker::RestingSize(const Lettering& lettering) const {
    const auto even = [&](float units) {
        // Even, so that halving it in TargetOf loses nothing at scale 1, and at least a pixel
        // larger than the text unless capped: 50.6 pixels become 52.
        return std::min(2 * Round(units * _pixelsPerUnit / 2) + 2, LongestSide);
    };
    return {even(lettering.size.x), even(lettering.size.y)};
}

const Picture* StampMaker::TextPicture(const DrawItem& item, PictureKey& key) {
    const int oversampling = OversamplingFor(item, _pixelsPerUnit);
    const SDL_Point size = RestingSize(*item.lettering);
    key.source = NameOf(*item.lettering, oversampling, _pixelsPerUnit);
    key.horizontal.source.length = float(size.x * oversampling);
    key.vertical.source.length = float(size.y * oversampling);
    if (const Picture* picture = _pictures.Find(key)) {
        return picture;
    }
    // Text at rest needs its source once; text that grows or shrinks needs it again in the next frame.
    const int frames = item.scale == Vec2{1, 1} ? 0 : PassingSourceFrames;
    // With 0 frames the raster goes at the end of this frame, as EndFrame drops a source whose
    // count falls below 0.
    return &_pictures.Add(key, *_sources.Get(key.source, frames, [&] {
        return RasteriseText(_fonts, *item.lettering, _pixelsPerUnit, size, oversampling);
    }));
}

const Picture* StampMaker::SpritePicture(const DrawItem& item, PictureKey& key) {
    const Sprite& sprite = *item.sprite;
    const bool whole = sprite.pixels.width == 0;
    // Zero for a whole file, whatever its size, so that it counts as small and never as a
    // landscape. Its real size is known only from the surface, hence its source is fetched in each
    // frame, even if the picture exists.
    const int area = sprite.pixels.width * sprite.pixels.height;
    const auto source = [&] {
        const int frames = area <= SmallSourcePixels ? SmallSourceFrames : PassingSourceFrames;
        return _sources.Get(sprite.texture, frames, [&] { return LoadTexture(sprite.texture); });
    };

    SDL_Rect pixels{sprite.pixels.x, sprite.pixels.y, sprite.pixels.width, sprite.pixels.height};
    if (whole) {
        const SDL_Surface* surface = source();
        if (!surface) {
            return nullptr;
        }
        pixels = {0, 0, surface->w, surface->h};
    }
    key.source = sprite.texture;
    key.horizontal.sourceStart = pixels.x;
    key.horizontal.source.length = float(pixels.w);
    key.vertical.sourceStart = pixels.y;
    key.vertical.source.length = float(pixels.h);
    const Vec2 scale = item.scale * _pixelsPerUnit;
    SetBorders(key.horizontal, sprite.slice.left, sprite.slice.right, sprite.size.x, std::abs(scale.x));
    SetBorders(key.vertical, sprite.slice.top, sprite.slice.bottom, sprite.size.y, std::abs(scale.y));
    if (const Picture* picture = _pictures.Find(key)) {
        return picture;
    }

    if (area >= LandscapePixels && !_sources.Holds(sprite.texture)) {
        return LandscapePicture(key);
    }
    const SDL_Surface* surface = source();
    const bool holdsSprite =
        surface && pixels.x + pixels.w <= surface->w && pixels.y + pixels.h <= surface->h;
    // A rectangle that reaches past the surface would have pixels read outside it, so such a
    // sprite gets no picture.
    return holdsSprite ? &_pictures.Add(key, *surface) : nullptr;
}

// Frees every held source, so no pointer from Get may be in use across the call. SpritePicture
// comes here without one, since a whole file, whose surface it fetches early, has area 0.
const Picture* StampMaker::LandscapePicture(const PictureKey& key) {
    // A new scene: what the old one has left makes room.
    _sources.Clear();
    _pictures.DropUnusedLargeOnes();

    const auto [first, end] = SourceRange(key.horizontal);
    const SurfaceHandle part = LoadTexture(key.source, {first, end - first});
    // Only columns are cut on loading. Rows still count from the top of the file, so the height
    // must reach the end of the vertical range.
    if (!part || part->w < end - first || part->h < SourceRange(key.vertical).second) {
        // The null entry makes Holds true, so in the next frames SpritePicture takes the null from
        // the cache instead of loading again. Each use renews it.
        _sources.Get(key.source, PassingSourceFrames, [] { return SurfaceHandle(); });  // reported once
        return nullptr;
    }
    const Picture& picture = _pictures.Add(key, *part, first);
    // The part is freed on return without entering the source cache, which is empty now, so its
    // bytes have to be counted here.
    _bytes = std::max(_bytes, _pictures.Bytes() + static_cast<size_t>(part->pitch) * part->h);
    return &picture;
}

SurfaceHandle StampMaker::LoadTexture(const std::string& texture, Columns columns) const {
    if (texture.empty()) {
        SurfaceHandle white = MakeSurface(1, 1);
        *RowOf(*white, 0) = UINT32_MAX;
        return white;
    }
    if (texture.starts_with(Sprite::FilePrefix)) {
        SurfaceHandle surface = LoadSurface(texture.substr(Sprite::FilePrefix.size()));
        if (!surface) {
            Log::Warning("Cannot load the picture {}: {}", texture, SDL_GetError());
        }
        return surface;
    }
    const auto file = _resources.Locate(texture, ".png");
    SurfaceHandle surface = file ? LoadSurface(*file, columns) : nullptr;
    if (!surface) {
        Log::Error("{}.png: {}", texture, file ? SDL_GetError() : "no such resource");
    }
    return surface;
}

}  // namespace glintfall
