/*
 * Draws turned or tinted pictures straight into the screen's pixels, in whole numbers.
 * DrawInSoftware locks the picture's texture and passes its pixels to DrawUpright or DrawTurned,
 * which both end in Blend. The clip has to lie within the screen, and for an upright picture
 * within its target too, as the loops do not check it.
 */
#include "platform/sdl/SoftwareStamp.h"

#include <bit>
#include <cmath>
#include <numbers>

#include "platform/sdl/Pixels.h"

namespace glintfall {

namespace {

/// Blue, green, red and alpha, with room for a product of two bytes.
using Channels = Uint16 __attribute__((ext_vector_type(4)));
using ChannelBytes = Uint8 __attribute__((ext_vector_type(4)));

/// Shares are counted in 256ths.
constexpr Uint16 Whole = 256;

Channels Unpacked(Uint32 pixel) {
    return __builtin_convertvector(std::bit_cast<ChannelBytes>(pixel), Channels);
}

// Makes 255 a full 256, so that an opaque pixel covers completely and a white tint changes
// nothing; 0 stays 0.
Channels SharesOf(Channels bytes) {
    return bytes + (bytes >> 7);
}

// The largest sum, 255 * 256 + 128 = 65408, still fits 16 bits. Half of the way from 0 to 255
// gives 128.
Channels Mix(Channels from, Channels to, Uint16 share) {
    return (from * Uint16(Whole - share) + to * share + Uint16(Whole / 2)) >> 8;
}

void Blend(Uint32& pixel, Channels color, Channels tint) {
    const Channels tinted = (color * tint) >> 8;
    const Channels mixed = Mix(Unpacked(pixel), tinted, SharesOf(tinted).w);
    pixel = std::bit_cast<Uint32>(__builtin_convertvector(mixed, ChannelBytes));
}

void DrawUpright(SDL_Surface& screen, const SDL_Surface& picture, const SDL_Rect& target, Channels tint,
                 const SDL_Rect& clip) {
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        // An upright picture is copied one to one: with the target at x 100 and the clip at 130,
        // reading starts in column 30.
        const Uint32* source = RowOf(picture, y - target.y) + clip.x - target.x;
        Uint32* row = RowOf(screen, y) + clip.x;
        for (int x = 0; x < clip.w; ++x) {
            if (AlphaOf(source[x]) > 0) {
                Blend(row[x], Unpacked(source[x]), tint);
            }
        }
    }
}

/// The picture has a clear frame, so its outermost pixels need not be reached.
void DrawTurned(SDL_Surface& screen, const SDL_Surface& picture, const Stamp& stamp, Channels tint,
                const SDL_Rect& clip) {
    // Places in the picture are in fixed point, so that a pixel comes out the same under any clip.
    constexpr int FractionBits = 16;
    constexpr int One = 1 << FractionBits;
    const double radians = stamp.degrees * std::numbers::pi / 180;
    const int64_t cosine = std::lround(std::cos(radians) * One);
    const int64_t sine = std::lround(std::sin(radians) * One);
    const SDL_Rect& target = stamp.target;
    const int64_t right = int64_t{picture.w - 1} * One;
    const int64_t bottom = int64_t{picture.h - 1} * One;
    // The distance from the target's centre to the pixel's centre, doubled so that it stays whole
    // for even and odd widths.
    const int halfPixelsX = 2 * (clip.x - target.x) + 1 - target.w;

    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        const int halfPixelsY = 2 * (y - target.y) + 1 - target.h;
        // Turns the screen position back into the picture. `right` is twice the picture's centre,
        // and the shift undoes the doubling of both. At 90 degrees, a pixel right of the centre
        // reads from above it: the turn is clockwise.
        int64_t u = (right + halfPixelsX * cosine + halfPixelsY * sine) >> 1;
        int64_t v = (bottom - halfPixelsX * sine + halfPixelsY * cosine) >> 1;
        Uint32* row = RowOf(screen, y);
        // One pixel adds 2 to halfPixelsX, which is exactly one cosine after the shift, so
        // stepping gives the same as computing each place anew.
        for (int x = clip.x; x < clip.x + clip.w; ++x, u += cosine, v -= sine) {
            // Keeps the neighbours to the right and below inside the picture, as both are read.
            if (u < 0 || v < 0 || u >= right || v >= bottom) {
                continue;
            }
            const int sourceY = static_cast<int>(v >> FractionBits);
            const Uint32* above = RowOf(picture, sourceY) + (u >> FractionBits);
            const Uint32* below = RowOf(picture, sourceY + 1) + (u >> FractionBits);
            if (AlphaOf(above[0] | above[1] | below[0] | below[1]) > 0) {
                const auto share = [](int64_t place) { return Uint16(place % One * Whole / One); };
                // Mixes colours without regard to alpha, so clear pixels at an edge need the
                // colour that WithClearFrame bleeds into them.
                const Channels upper = Mix(Unpacked(above[0]), Unpacked(above[1]), share(u));
                const Channels lower = Mix(Unpacked(below[0]), Unpacked(below[1]), share(u));
                Blend(row[x], Mix(upper, lower, share(v)), tint);
            }
        }
    }
}

}  // namespace

// True for a texture that is turned, or whose colour is anything but opaque white.
bool IsSlowInSoftware(const Stamp& stamp) {
    return stamp.picture.texture && (stamp.degrees != 0 || std::bit_cast<Uint32>(stamp.color) != UINT32_MAX);
}

void DrawInSoftware(SDL_Surface& screen, const Stamp& stamp, const SDL_Rect& clip) {
    // Locking a texture of the software renderer gives its own pixels, not a blank to be filled.
    SDL_Surface picture{.w = stamp.picture.pixels.w, .h = stamp.picture.pixels.h};
    // The pointer is to the corner of the picture's own rectangle, so places count from 0 even on
    // a shared page. If locking fails, nothing is drawn.
    if (SDL_LockTexture(stamp.picture.texture, &stamp.picture.pixels, &picture.pixels, &picture.pitch) != 0) {
        return;
    }
    const auto [r, g, b, a] = stamp.color;
    const Channels tint = SharesOf(Channels{b, g, r, a});
    if (stamp.degrees == 0) {
        DrawUpright(screen, picture, stamp.target, tint, clip);
    } else {
        DrawTurned(screen, picture, stamp, tint, clip);
    }
    SDL_UnlockTexture(stamp.picture.texture);
}

}  // namespace glintfall
