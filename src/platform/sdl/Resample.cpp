/*
 * Resamples one axis at a time. MakeFilter turns each Stretch into runs of source pixels with
 * weights; Resample then sums the source rows under a target row into one line, and the columns of
 * that line into pixels. Colours are multiplied by alpha on the way in and divided by it at the
 * end. SourceRange uses the same filter, so a caller can learn beforehand which part of the source
 * is needed.
 */
#include "platform/sdl/Resample.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace glintfall {

namespace {

/// Blue, green, red and alpha, worked on together.
using Channels = float __attribute__((ext_vector_type(4)));
using WholeChannels = int __attribute__((ext_vector_type(4)));
using ChannelBytes = Uint8 __attribute__((ext_vector_type(4)));

/// For each pixel made, the run of source pixels it covers and their shares.
struct Filter {
    // Counts `first` from the surface's edge, with sourceStart included. `weights` is the index of
    // the run's first share in the filter's common list.
    struct Run {
        int first;
        int count;
        size_t weights;
    };

    std::vector<Run> runs;
    std::vector<float> weights;
};

// Works piece by piece, relative to sourceStart. Take a source of 100 with borders of 20 and a
// target of 200 with borders of 10: position 5 maps to 10, 100 to 50 and 195 to 90.
float ToSource(const Stretch& stretch, float position) {
    const Stretch::Span& from = stretch.source;
    const Stretch::Span& to = stretch.target;
    if (position < to.startBorder) {
        return position * from.startBorder / to.startBorder;
    }
    if (to.endBorder > 0 && position > to.length - to.endBorder) {
        return from.length - (to.length - position) * from.endBorder / to.endBorder;
    }
    const float middle = to.length - to.startBorder - to.endBorder;
    const float share = middle > 0 ? (position - to.startBorder) / middle : 0;
    return from.startBorder + share * (from.length - from.startBorder - from.endBorder);
}

/// Averages the area under each pixel. Widened to one source pixel, that is linear interpolation.
Filter MakeFilter(const Stretch& stretch) {
    Filter filter;
    for (int i = stretch.first; i < stretch.first + stretch.count; ++i) {
        const float pixel = stretch.mirrored ? stretch.target.length - 1 - float(i) : float(i);
        const float start = ToSource(stretch, pixel);
        const float end = ToSource(stretch, pixel + 1);
        // Enlarging 4 pixels to 8, pixel 3 covers 1.5 to 2, which is widened about its centre to
        // 1.25 to 2.25 and gives shares of 0.75 and 0.25. The source must be at least one pixel
        // long.
        const float width = std::clamp(end - start, 1.0f, stretch.source.length);
        const float low = std::clamp((start + end - width) / 2, 0.0f, stretch.source.length - width);
        // Float noise in the sum could otherwise make the rounding up below reach one pixel past
        // the source.
        const float high = std::min(low + width, stretch.source.length);

        const int first = static_cast<int>(low);
        // Shrinking 10 pixels to 4, pixel 1 covers 2.5 to 5: pixels 2, 3 and 4, with shares of
        // 0.2, 0.4 and 0.4.
        const int count = static_cast<int>(std::ceil(high)) - first;
        filter.runs.push_back({stretch.sourceStart + first, count, filter.weights.size()});
        for (int tap = first; tap < first + count; ++tap) {
            filter.weights.push_back((std::min(high, float(tap + 1)) - std::max(low, float(tap))) / width);
        }
    }
    return filter;
}

// Looks at every run, as those of a mirrored stretch go backwards. There must be at least one.
std::pair<int, int> RangeOf(const Filter& filter) {
    int first = filter.runs.front().first;
    int end = first;
    for (const Filter::Run& run : filter.runs) {
        first = std::min(first, run.first);
        end = std::max(end, run.first + run.count);
    }
    return {first, end};
}

/// Colours count by their alpha, so that transparent pixels cannot tinge an edge.
Channels Weighted(Uint32 pixel) {
    Channels channels = __builtin_convertvector(std::bit_cast<ChannelBytes>(pixel), Channels);
    const float alpha = channels.w;
    // With 1 in its place, the multiplication leaves the alpha itself in w, next to the weighted
    // colours.
    channels.w = 1;
    return channels * alpha;
}

Uint32 Unweighted(Channels sum) {
    // Half an opaque red pixel and half a clear one give a red of 255 and an alpha of 128. The
    // caller keeps an alpha of zero away from this division.
    Channels channels = sum / sum.w;
    channels.w = sum.w;
    const WholeChannels rounded = __builtin_convertvector(channels + 0.5f, WholeChannels);
    return std::bit_cast<Uint32>(__builtin_convertvector(rounded, ChannelBytes));
}

bool KeepsPixels(const Stretch& stretch) {
    return stretch.source == stretch.target && !stretch.mirrored;
}

SurfaceHandle PartOf(const SDL_Surface& source, const Stretch& horizontal, const Stretch& vertical) {
    // The new surface borrows this memory and does not free it, so the source has to outlive it.
    Uint32* corner = RowOf(source, SourceRange(vertical).first) + SourceRange(horizontal).first;
    return SurfaceHandle(
        OrThrow(SDL_CreateRGBSurfaceWithFormatFrom(corner, horizontal.count, vertical.count, 32, source.pitch,
                                                   SDL_PIXELFORMAT_ARGB8888),
                "No surface"));
}

}  // namespace

std::pair<int, int> SourceRange(const Stretch& stretch) {
    const int first = stretch.sourceStart + stretch.first;
    return KeepsPixels(stretch) ? std::pair(first, first + stretch.count) : RangeOf(MakeFilter(stretch));
}

SurfaceHandle Resample(const SDL_Surface& source, const Stretch& horizontal, const Stretch& vertical) {
    if (KeepsPixels(horizontal) && KeepsPixels(vertical)) {
        return PartOf(source, horizontal, vertical);
    }
    constexpr float FaintestAlpha = 0.01f;
    const Filter across = MakeFilter(horizontal);
    const Filter down = MakeFilter(vertical);
    const auto [left, right] = RangeOf(across);

    SurfaceHandle result = MakeSurface(horizontal.count, vertical.count);
    // Holds just the source columns that some run uses, so its index 0 stands for column `left`.
    std::vector<Channels> line(right - left);
    for (int y = 0; y < vertical.count; ++y) {
        const Filter::Run& rows = down.runs[y];
        std::fill(line.begin(), line.end(), Channels{});
        for (int tap = 0; tap < rows.count; ++tap) {
            const float weight = down.weights[rows.weights + tap];
            const Uint32* pixel = RowOf(source, rows.first + tap) + left;
            for (Channels& sum : line) {
                sum += Weighted(*pixel++) * weight;
            }
        }
        Uint32* pixel = RowOf(*result, y);
        for (const Filter::Run& columns : across.runs) {
            Channels sum{};
            for (int tap = 0; tap < columns.count; ++tap) {
                sum += line[columns.first - left + tap] * across.weights[columns.weights + tap];
            }
            *pixel++ = sum.w > FaintestAlpha ? Unweighted(sum) : 0;
        }
    }
    return result;
}

}  // namespace glintfall
