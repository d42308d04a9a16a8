/*
 * Turns a draw list into stamps, compares them with the stamps of the frame before and redraws
 * only the regions that differ. A software target keeps its pixels and is patched region by
 * region; any other is redrawn whole as soon as something changes. Within a region, stamps are
 * painted back to front, starting at the last solid one that covers it. State carries the stamps,
 * the regions and the size last shown from one Draw to the next, and the window's events reset
 * parts of it.
 */
#include "platform/SdlRenderer.h"

#include <SDL_image.h>

#include "base/Log.h"
#include "platform/SdlFonts.h"
#include "platform/SdlWindow.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SoftwareStamp.h"
#include "platform/sdl/StampMaker.h"

namespace glintfall {

namespace {

using RendererHandle = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;

/// Without one, OpenGL is emulated, at three times the cost of the software renderer.
bool HasGraphicsCard() {
    std::error_code error;
    // With an error code given, a path that cannot be examined counts as absent instead of
    // throwing.
    return std::filesystem::exists("/dev/dri/renderD128", error) ||
           std::filesystem::exists("/dev/nvidiactl", error);
}

RendererHandle CreateRenderer(SDL_Window* window) {
    // Only X11 can show a window's pixels without OpenGL.
    if (HasGraphicsCard() || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") {
        // A failure here does not throw: it falls through to the software renderer.
        if (RendererHandle accelerated{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)}) {
            return accelerated;
        }
    }
    // Must come before the renderer takes the window's surface, or SDL may put that surface on
    // screen through an accelerated renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererHandle(OrThrow(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "Cannot draw"));
}

/// SDL tries the renderer named by the variable SDL_RENDER_DRIVER before those that the flags ask for, and
/// goes on to another when one fails; so the log says which it took.
RendererHandle MakeRenderer(SDL_Window* window) {
    RendererHandle renderer = CreateRenderer(window);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    Log::Info("Drawing with SDL's {} renderer", info.name);
    return renderer;
}

bool IsSoftware(SDL_Renderer* renderer) {
    // Starts zeroed, so a failed query reads as "not software", which leads to whole redraws.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The overlap equals `inner` just when `inner` lies wholly within `outer`. With an outer width of
// 100, an inner one from 90 to 110 overlaps by 10 of its 20, so the answer is false. An empty
// rectangle is never covered.
bool Covers(const SDL_Rect& outer, const SDL_Rect& inner) {
    SDL_Rect common;
    return SDL_IntersectRect(&outer, &inner, &common) && SDL_RectEquals(&common, &inner);
}

void DrawStamp(SDL_Renderer* renderer, const Stamp& stamp, const SDL_Rect& clip) {
    const SDL_BlendMode blend = stamp.IsSolid() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const auto [r, g, b, a] = stamp.color;
    // The clip confines drawing to the changed part, while the target below keeps its full size,
    // so a picture drawn through several regions still lines up. It stays set in the renderer, so
    // each stamp must set its own.
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_Texture* texture = stamp.picture.texture;
    // A stamp without a picture is a plain fill. It fills the clip, not the target, which the
    // black backdrop of DrawRegion leaves empty.
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRect(renderer, &clip);
        return;
    }
    // These settings stay with the texture, which other stamps may share, so they are set for
    // every copy.
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_Rect source = stamp.picture.pixels;
    SDL_Rect target = stamp.target;
    if (stamp.degrees != 0) {
        // A turned copy is filtered, and the filter reaches half a pixel past the part copied: past the
        // picture, into whatever lies beside it on its page. Leaving out the outer half of its clear frame
        // keeps the filter inside, and the half that is left still smooths the edges.
        constexpr int Inset = PictureCache::Frame / 2;
        static_assert(Inset >= 1,
                      "the filter reaches half a pixel past the copy, so a whole one must be left out");
        const auto inside = [](SDL_Rect rect) {
            return SDL_Rect{rect.x + Inset, rect.y + Inset, rect.w - 2 * Inset, rect.h - 2 * Inset};
        };
        // Both lose the same number of pixels, so a copy at equal size keeps its scale. With an
        // inset of 1, {10, 10, 20, 20} becomes {11, 11, 18, 18}.
        source = inside(source);
        target = inside(target);
    }
    // Without a given centre SDL turns about the middle of the target, which the even inset has
    // not moved.
    SDL_RenderCopyEx(renderer, texture, &source, &target, stamp.degrees, nullptr, SDL_FLIP_NONE);
}

/// `pixels` are those that the renderer draws on, if they can be reached.
void DrawRegion(SDL_Renderer* renderer, SDL_Surface* pixels, std::span<const Stamp> stamps,
                const SDL_Rect& region) {
    // Nothing shows through a solid stamp that covers the region.
    const auto backdrop = std::find_if(stamps.rbegin(), stamps.rend(), [&](const Stamp& stamp) {
        return stamp.IsSolid() && Covers(stamp.bounds, region);
    });
    if (backdrop == stamps.rend()) {
        // No stamp hides the region entirely, so black goes first; otherwise the frame before
        // would show through.
        DrawStamp(renderer, {.color = {0, 0, 0, SDL_ALPHA_OPAQUE}}, region);
    } else {
        // Keeps the backdrop and what lies above it. With five stamps and the backdrop at index 3,
        // the distance from the end is 1, and the last 2 stamps remain.
        stamps = stamps.last(backdrop - stamps.rbegin() + 1);
    }
    for (const Stamp& stamp : stamps) {
        SDL_Rect clip;
        if (!SDL_IntersectRect(&stamp.bounds, &region, &clip)) {
            continue;
        }
        if (pixels && IsSlowInSoftware(stamp)) {
            // SDL queues its drawing. Stamps still in the queue must reach the pixels first, or
            // they would land on top of this one.
            SDL_RenderFlush(renderer);
            DrawInSoftware(*pixels, stamp, clip);
        } else {
            DrawStamp(renderer, stamp, clip);
        }
    }
}

}  // namespace

// The order of the fields matters: the renderer is made from the window or surface, and
// `keepsPixels` and the maker from the renderer. They are destroyed in reverse, so the maker goes
// before its renderer, and the renderer before the surface it draws on.
struct SdlRenderer::State {
    State(const Resources& resources, const SdlFonts& fonts, SDL_Window* targetWindow,
          SurfaceHandle targetSurface)
        : window(targetWindow),
          surface(std::move(targetSurface)),
          renderer(window
                       ? MakeRenderer(window)
                       : RendererHandle(OrThrow(SDL_CreateSoftwareRenderer(surface.get()), "Cannot draw"))),
          maker(*renderer, resources, fonts.Stack()) {}

    // Null when the pixels are out of reach or differ from the screen in format or size;
    // DrawRegion then leaves every stamp to SDL. The window's surface is asked for anew each time,
    // as a resize replaces it, and only with a software renderer, since SDL does not let it be
    // mixed with an accelerated one.
    SDL_Surface* ReachablePixels(const SDL_Rect& screen) const {
        SDL_Surface* const pixels = window && keepsPixels ? SDL_GetWindowSurface(window) : surface.get();
        const bool fits = pixels && pixels->format->format == SDL_PIXELFORMAT_RGB888 &&
                          pixels->w == screen.w && pixels->h == screen.h;
        return fits ? pixels : nullptr;
    }

    void Show() const {
        if (!keepsPixels) {
            SDL_RenderPresent(renderer.get());
            return;
        }
        // Off-screen this is all there is to do: it brings the surface up to date for SavePng and
        // PixelAt.
        SDL_RenderFlush(renderer.get());
        if (window) {
            SDL_UpdateWindowSurfaceRects(window, regions.data(), static_cast<int>(regions.size()));
        }
    }

    /// One of these two is the target.
    SDL_Window* window;
    SurfaceHandle surface;
    RendererHandle renderer;
    /// A graphics card starts each frame from nothing.
    bool keepsPixels = IsSoftware(renderer.get());
    StampMaker maker;

    SDL_Rect shownScreen{};  // empty while what is on screen cannot be trusted
    std::vector<Stamp> stamps;
    std::vector<Stamp> earlierStamps;
    // Written by Draw, then read by Show and Stats.
    std::vector<SDL_Rect> regions;
};

SdlRenderer::SdlRenderer(const Resources& resources, const SdlFonts& fonts, SdlWindow& window)
    : _state(std::make_unique<State>(resources, fonts, window.Handle(), nullptr)) {
    window.Show();
    // An empty size matches no real screen, so the next Draw repaints everything, even if no stamp
    // has changed.
    window.RepaintNeeded.Subscribe(*this, [this] { _state->shownScreen = {}; });
    window.TexturesLost.Subscribe(*this, [this] { _state->maker.ForgetPictures(); });
}

SdlRenderer::SdlRenderer(const Resources& resources, const SdlFonts& fonts, Vec2 pixelSize) {
    // The format is the one that ReachablePixels asks for, so slow stamps can be drawn straight
    // into this surface.
    SurfaceHandle surface(OrThrow(
        SDL_CreateRGBSurfaceWithFormat(0, Round(pixelSize.x), Round(pixelSize.y), 32, SDL_PIXELFORMAT_RGB888),
        "Cannot draw at that size"));
    _state = std::make_unique<State>(resources, fonts, nullptr, std::move(surface));
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Draw(const DrawList& list) {
    State& state = *_state;
    SDL_Rect screen{};
    SDL_GetRendererOutputSize(state.renderer.get(), &screen.w, &screen.h);
    // The last frame's stamps become the earlier ones without a copy, and the older list is handed
    // to the maker for the new frame.
    std::swap(state.stamps, state.earlierStamps);
    state.maker.Make(list, {screen.w, screen.h}, state.stamps);

    state.regions = ChangedRegions(state.earlierStamps, state.stamps);
    // One region for the whole screen replaces the list when the size is new or was reset, or when
    // the target has lost its pixels and something changed.
    if (!SDL_RectEquals(&screen, &state.shownScreen) || (!state.keepsPixels && !state.regions.empty())) {
        state.regions = {screen};
        state.shownScreen = screen;
    }
    // Returning before Show leaves the last frame on screen.
    if (state.regions.empty()) {
        return;
    }
    SDL_Surface* const pixels = state.ReachablePixels(screen);
    for (const SDL_Rect& region : state.regions) {
        DrawRegion(state.renderer.get(), pixels, state.stamps, region);
    }
    state.Show();
}

SdlRenderer::Statistics SdlRenderer::Stats() const {
    Statistics statistics{.textureBytes = _state->maker.Bytes()};
    const SDL_Texture* current = nullptr;
    // Counts runs of one texture: A, A, B, A makes 3. Plain fills do not end a run.
    for (const Stamp& stamp : _state->stamps) {
        if (stamp.picture.texture && stamp.picture.texture != current) {
            current = stamp.picture.texture;
            ++statistics.textureSwitches;
        }
    }
    for (const SDL_Rect& region : _state->regions) {
        statistics.pixelsDrawn += region.w * region.h;
    }
    return statistics;
}

bool SdlRenderer::Holds(const std::string& texture) const {
    return _state->maker.Holds(texture);
}

void SdlRenderer::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_state->surface.get(), file.c_str()) != 0) {
        throw SdlError("Cannot write " + file.string());
    }
}

Color SdlRenderer::PixelAt(int x, int y) const {
    const SDL_Surface& surface = *_state->surface;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(RowOf(surface, y)[x], surface.format, &r, &g, &b);
    // Scales bytes to the range 0 to 1: 51 becomes 0.2.
    return {float(r) / UINT8_MAX, float(g) / UINT8_MAX, float(b) / UINT8_MAX};
}

}  // namespace glintfall
