// What the program around the game provides: all that differs between a real run and a headless one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Geometry.h"

namespace glintfall {

class AudioOutput;
class Clock;
class FontMetrics;
class HttpClient;
class Resources;
class SettingsStore;

struct Host {
    const Clock& clock;
    const Resources& resources;
    const FontMetrics& fonts;
    AudioOutput& audio;
    SettingsStore& store;
    std::filesystem::path dataFolder;

    /// Empty for the one in the settings, which is the built-in one unless they name another.
    std::string server;
    /// Carries the requests in place of the network, if set.
    HttpClient* line = nullptr;
    std::string language;
    uint64_t seed = 0;
    /// In pixels.
    Vec2 screenSize;
    /// Otherwise mail, store and share addresses are only logged.
    bool opensAddresses = false;
};

}  // namespace glintfall
