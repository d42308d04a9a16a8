// Stored records and settings values. The input is an object with a member for each key of the store.
#include "fuzz/Device.h"
#include "fuzz/FuzzTarget.h"

namespace glintfall {
namespace {

// Plays a fresh device, then turns its store into a single seed with a member for each text or
// whole number kept there.
std::vector<std::string> SavedGames() {
    Device device;
    device.Play();
    JsonObject saved;
    for (const auto& [key, value] : device.store.values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            // Text that opens with a brace is nested as JSON rather than quoted, so a mutation can
            // reach its members; Run dumps it back to text.
            saved.Add(key, text->starts_with('{') ? JsonValue::Raw(*text) : JsonValue(*text));
        } else if (const auto* number = std::get_if<int>(&value)) {
            saved.Add(key, *number);
        }
    }
    return {saved.Text()};
}

void Run(const Json& input) {
    if (!input.IsObject()) {
        return;
    }
    MemorySettings settings;
    for (const auto& [key, value] : input.Members()) {
        // An integer that Accepted gives no value for falls through to the other branch and is
        // stored as its digits in text.
        if (const auto number = value.IsInteger() ? Accepted([&] { return value.AsInt(); }) : std::nullopt) {
            settings.SetInt(key, *number);
        } else {
            settings.SetString(key, value.IsString() ? value.AsString() : value.Dump());
        }
    }
    Device device(std::move(settings));
    device.Play();

    const Device restarted(device.store);
    const auto progress = [](const Player& player) {
        return std::tuple(player.Coins(), player.CurrentLevel(), player.BoosterHammerCount());
    };
    // The exception leaves Run uncaught, which is how libFuzzer learns of a failure.
    if (progress(restarted.player) != progress(device.player)) {
        throw std::logic_error("The saved progress reads back differently");
    }
}

}  // namespace

FuzzTarget RecordsTarget() {
    return {SavedGames, Run};
}

}  // namespace glintfall
