/*
 * Converts JSON into the engine's small value types and fails on the offending item when its shape
 * or range is wrong. The compound readers build on `ReadTuple`, which settles the length first, so
 * the items can then be indexed directly.
 */
#include "engine/templates/JsonValues.h"

#include <charconv>

#include <fmt/core.h>

namespace glintfall {

std::vector<Json> ReadTuple(const Json& json, size_t count) {
    std::vector<Json> items = json.Items();
    if (items.size() != count) {
        json.Fail(fmt::format("expected {} items", count));
    }
    return items;
}

Vec2 ReadVec2(const Json& json) {
    if (json.IsNumber()) {
        return Vec2::Both(json.AsFloat());
    }
    const std::vector<Json> items = ReadTuple(json, 2);
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Insets ReadInsets(const Json& json) {
    const std::vector<Json> items = json.IsNumber() ? std::vector(4, json) : ReadTuple(json, 4);
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

Color ReadHexColor(const Json& json) {
    const std::string& text = json.AsString();
    // Six digits get full alpha: "#FF8000" is read as "#FF8000FF", which gives 1, 128 / 255 =
    // 0.502, 0 and 1.
    const std::string digits = text.size() == std::string_view("#RRGGBB").size() ? text + "FF" : text;
    const char* const end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // Parsing must reach the very end, since `from_chars` stops without an error at the G of
    // "#12G45678".
    if (digits.size() != std::string_view("#RRGGBBAA").size() || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
        json.Fail("unknown colour \"" + text + "\"");
    }
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 0xFF; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

float ReadNumberWithin(const Json& json, float min, float max) {
    const float number = json.AsFloat();
    if (number < min || number > max) {
        json.Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return number;
}

void ExpectOnlyKeys(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : json.Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            value.Fail("unknown key");
        }
    }
}

}  // namespace glintfall
