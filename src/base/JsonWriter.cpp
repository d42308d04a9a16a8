/*
 * Builds JSON directly as text: each value is rendered when it is made, and arrays and objects
 * append that text, adding their brackets only in `Text()`. A later change to a nested array
 * therefore does not reach a parent it was already added to.
 */
#include "base/JsonWriter.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/Text.h"

namespace glintfall {
namespace {

std::string NumberText(auto number) {
    // JSON has no NaN or infinity.
    return std::isfinite(number) ? fmt::format("{}", number) : "null";
}

std::string Quote(std::string_view validUtf8) {
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view EscapeLetters = "\"\\bfnrt";
    std::string quoted = "\"";
    for (const char c : validUtf8) {
        // The cast keeps UTF-8 bytes from 0x80 up from counting as negative and being escaped.
        if (static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\') {
            quoted += c;
        } else if (const size_t index = Escaped.find(c); index != std::string_view::npos) {
            // The two strings match by index: a newline is at 4, giving "n".
            quoted += {'\\', EscapeLetters[index]};
        } else {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        }
    }
    return quoted += '"';
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

}  // namespace

JsonValue::JsonValue(float number) : _text(NumberText(number)) {}

JsonValue::JsonValue(double number) : _text(NumberText(number)) {}

JsonValue::JsonValue(std::string_view text)
    : _text(IsAscii(text) ? Quote(text) : Quote(DropInvalidUtf8(text))) {}

JsonValue::JsonValue(const JsonArray& array) : _text(array.Text()) {}

JsonValue::JsonValue(const JsonObject& object) : _text(object.Text()) {}

JsonValue JsonValue::Raw(std::string json) {
    JsonValue value = nullptr;
    value._text = std::move(json);
    return value;
}

JsonArray& JsonArray::Add(const JsonValue& value) {
    _items.append(_items.empty() ? "" : ",").append(value.Text());
    return *this;
}

JsonObject& JsonObject::Add(std::string_view key, const JsonValue& value) {
    // The key is quoted and escaped like any text; a repeated key is written again.
    _members.append(_members.empty() ? "" : ",")
        .append(JsonValue(key).Text())
        .append(":")
        .append(value.Text());
    return *this;
}

}  // namespace glintfall
