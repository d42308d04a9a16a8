// Writes compact JSON with the keys in the order given.
//
//     JsonObject().Add("level", 3).Add("best", JsonArray().Add(10).Add(20)).Text()
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glintfall {

class JsonArray;
class JsonObject;

/// The text of one value, made from whatever can be one.
class JsonValue {
public:
    JsonValue(std::nullptr_t) : _text("null") {}
    JsonValue(std::same_as<bool> auto flag) : _text(flag ? "true" : "false") {}
    template <std::integral Number>
        requires(!std::same_as<Number, bool>)
    JsonValue(Number number) : _text(std::to_string(number)) {}
    JsonValue(float number);
    JsonValue(double number);
    /// Bytes that are not valid UTF-8 are dropped.
    JsonValue(std::string_view text);
    JsonValue(const std::string& text) : JsonValue(std::string_view(text)) {}
    JsonValue(const char* text) : JsonValue(std::string_view(text)) {}
    JsonValue(const JsonArray& array);
    JsonValue(const JsonObject& object);
    template <class T>
    JsonValue(const std::optional<T>& value) : JsonValue(value ? JsonValue(*value) : JsonValue(nullptr)) {}

    /// A text that already is JSON.
    static JsonValue Raw(std::string json);

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

class JsonArray {
public:
    /// An array of `convert(item)` for each item.
    static JsonArray Of(const auto& items, auto convert) {
        JsonArray array;
        for (const auto& item : items) {
            array.Add(convert(item));
        }
        return array;
    }
    static JsonArray Of(const auto& items) {
        return Of(items, [](const auto& item) { return JsonValue(item); });
    }

    JsonArray& Add(const JsonValue& value);
    std::string Text() const { return "[" + _items + "]"; }

private:
    std::string _items;
};

class JsonObject {
public:
    JsonObject& Add(std::string_view key, const JsonValue& value);
    std::string Text() const { return "{" + _members + "}"; }

private:
    std::string _members;
};

}  // namespace glintfall
