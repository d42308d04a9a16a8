// Holds what pictures are scaled from, atlases and rasterised text, for as long as it is likely to be needed.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/sdl/SdlHandles.h"

namespace glintfall {

class SourceCache {
public:
    /// Makes the surface if it is not held. It is then kept for `frames` frames after its last use.
    /// A failure (null) is remembered like a surface.
    const SDL_Surface* Get(const std::string& key, int frames, const auto& make) {
        auto entry = _entries.find(key);
        if (entry == _entries.end()) {
            entry = _entries.emplace(key, Entry{make()}).first;
        }
        entry->second.framesLeft = frames;
        return entry->second.surface.get();
    }

    bool Holds(const std::string& key) const { return _entries.contains(key); }

    void Clear() { _entries.clear(); }

    void EndFrame() {
        for (auto entry = _entries.begin(); entry != _entries.end();) {
            entry = --entry->second.framesLeft < 0 ? _entries.erase(entry) : std::next(entry);
        }
    }

    size_t Bytes() const {
        size_t sum = 0;
        for (const auto& [key, entry] : _entries) {
            sum += entry.surface ? static_cast<size_t>(entry.surface->pitch) * entry.surface->h : 0;
        }
        return sum;
    }

private:
    struct Entry {
        SurfaceHandle surface;
        int framesLeft = 0;
    };

    std::unordered_map<std::string, Entry> _entries;
};

}  // namespace glintfall
