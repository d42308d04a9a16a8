// Scales pictures on the processor, with a quality that a renderer's filter cannot give below half size.
#pragma once

#include "platform/sdl/Pixels.h"

namespace glintfall {

/// How one axis of a source becomes that of the result, in pixels. The borders of a nine-slice keep a scale
/// of their own and the middle takes the rest; as it all becomes one picture, no seam can open between them.
struct Stretch {
    struct Span {
        float length = 0;
        float startBorder = 0;
        float endBorder = 0;

        bool operator==(const Span&) const = default;
    };

    int sourceStart = 0;
    Span source;
    Span target;
    bool mirrored = false;
    /// The part of the target that is made.
    int first = 0;
    int count = 0;

    bool operator==(const Stretch&) const = default;
};

/// The pixels of the source that the part made is taken from: the first, and the one after the last.
std::pair<int, int> SourceRange(const Stretch& stretch);

/// Where there is nothing to scale, the result shares the pixels of the source.
SurfaceHandle Resample(const SDL_Surface& source, const Stretch& horizontal, const Stretch& vertical);

}  // namespace glintfall
