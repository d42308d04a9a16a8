/*
 * Keeps a device id in a file, so that it stays the same from run to run, and hands addresses and
 * shared text to the desktop through SDL. Each request is logged first, and SDL is called only
 * when the mode is Open. A failure ends as a warning in the log, since the callers get no result
 * back.
 */
#include "platform/standins/StandInDevice.h"

#include <SDL.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Text.h"

namespace glintfall {
namespace {

// The file wins over the seed, which matters only when reading gives nothing or blanks. Two 64-bit
// draws, each padded to 16 hex digits, then make an id of 32 characters. If it cannot be written,
// it still serves this run.
std::string LoadOrMakeId(const std::filesystem::path& file, uint64_t seed) {
    std::string id(Trim(ReadFile(file).value_or("")));
    if (id.empty()) {
        Random random(seed);
        id = fmt::format("{:016x}", random.Next());
        id += fmt::format("{:016x}", random.Next());
        if (!WriteFile(file, id)) {
            Log::Warning("Cannot write {}", file.string());
        }
    }
    return id;
}

}  // namespace

StandInDevice::StandInDevice(const ServiceSettings& settings, const std::filesystem::path& dataFolder,
                             uint64_t seed, Addresses addresses)
    : _uniqueId(LoadOrMakeId(dataFolder / "device-id", seed)),
      _storeWebPage(settings.storeWebPage),
      _addresses(addresses) {}

void StandInDevice::OpenUrl(const std::string& url) {
    Log::Info("Open {}", url);
    // A desktop has no store app.
    const std::string& target = url.starts_with("market://") ? _storeWebPage : url;
    if (_addresses == Addresses::Open && SDL_OpenURL(target.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", target, SDL_GetError());
    }
}

void StandInDevice::Share(const std::string& subject, const std::string& body) {
    const std::string text = fmt::format("{}: {}", subject, body);
    Log::Info("Share {}", text);
    if (_addresses == Addresses::Open && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

}  // namespace glintfall
