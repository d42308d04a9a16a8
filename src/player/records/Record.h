// Reads and writes plain records as JSON objects whose keys are the names of their fields.
//
//     struct Score {
//         int points = 0;
//         std::string name;
//
//         GLINTFALL_RECORD(points, name)
//     };
//
//     WriteRecord(score).Text();    ReadRecord<Score>(json);
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/Json.h"
#include "base/JsonWriter.h"

/// Lists the fields in the order they are written. Stored files and the server depend on names and order.
#define GLINTFALL_RECORD(...)                                    \
    static constexpr std::string_view FieldNames = #__VA_ARGS__; \
    auto Fields() {                                              \
        return std::tie(__VA_ARGS__);                            \
    }                                                            \
    auto Fields() const {                                        \
        return std::tie(__VA_ARGS__);                            \
    }

namespace glintfall {

template <class T>
concept Record = requires { T::FieldNames; };

enum class RecordStyle {
    /// An empty text is "", and an optional field without a value is left out.
    Plain,
    /// Both are null.
    WithNulls,
};

template <Record R>
R ReadRecord(const Json& json);
JsonObject WriteRecord(const Record auto& record, RecordStyle style = RecordStyle::Plain);

namespace detail {

template <Record R>
constexpr auto KeysOf = [] {
    std::array<std::string_view, std::count(R::FieldNames.begin(), R::FieldNames.end(), ',') + 1> keys;
    size_t start = 0;
    for (std::string_view& key : keys) {
        start = R::FieldNames.find_first_not_of(", ", start);
        key = R::FieldNames.substr(start, R::FieldNames.find(',', start) - start);
        start += key.size();
    }
    return keys;
}();

template <class R>
void ForEachField(R& record, auto visit) {
    auto key = KeysOf<std::remove_const_t<R>>.begin();
    std::apply([&](auto&... fields) { (visit(*key++, fields), ...); }, record.Fields());
}

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
void ReadValue(const Json& json, T& value) {
    if constexpr (Record<T>) {
        value = ReadRecord<T>(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.BoolOr(false);
    } else if constexpr (std::same_as<T, int>) {
        value = json.IntOr(0);
    } else if constexpr (std::same_as<T, int64_t>) {
        value = json.Int64Or(0);
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.StringOr("");
    } else if constexpr (Optional<T>) {
        value.reset();
        if (!json.IsNull()) {
            ReadValue(json, value.emplace());
        }
    } else {
        const std::vector<Json> items = json.Items();
        if constexpr (requires { value.resize(0); }) {
            value.resize(items.size());
        } else if (items.size() < value.size() || items.front().IsNull()) {
            json.Fail("an element is missing");
        }
        for (size_t i = 0; i < value.size(); ++i) {
            ReadValue(items[i], value[i]);
        }
    }
}

template <class T>
JsonValue WriteValue(const T& value, RecordStyle style) {
    if constexpr (Record<T>) {
        return WriteRecord(value, style);
    } else if constexpr (std::integral<T>) {
        return value;
    } else if constexpr (std::same_as<T, std::string>) {
        return value.empty() && style == RecordStyle::WithNulls ? JsonValue(nullptr) : JsonValue(value);
    } else if constexpr (Optional<T>) {
        return value ? WriteValue(*value, style) : JsonValue(nullptr);
    } else {
        return JsonArray::Of(value, [style](const auto& item) { return WriteValue(item, style); });
    }
}

}  // namespace detail

/// A field whose key is absent or null is empty, and other keys are ignored. A value of the wrong type, or a
/// fixed-size array that lacks an element, throws `JsonError`.
template <Record R>
R ReadRecord(const Json& json) {
    R record;
    detail::ForEachField(record,
                         [&](std::string_view key, auto& field) { detail::ReadValue(json[key], field); });
    return record;
}

template <Record R>
std::vector<R> ReadRecords(const Json& array) {
    std::vector<R> records;
    detail::ReadValue(array, records);
    return records;
}

/// Changes only the fields that `json` gives a value, and none if it throws.
template <Record R>
void OverwriteRecord(R& record, const Json& json) {
    R changed = record;
    detail::ForEachField(changed, [&](std::string_view key, auto& field) {
        if (const Json value = json[key]; !value.IsNull()) {
            detail::ReadValue(value, field);
        }
    });
    record = std::move(changed);
}

JsonObject WriteRecord(const Record auto& record, RecordStyle style) {
    JsonObject object;
    detail::ForEachField(record, [&]<class T>(std::string_view key, const T& field) {
        if constexpr (detail::Optional<T>) {
            if (!field && style == RecordStyle::Plain) {
                return;
            }
        }
        object.Add(key, detail::WriteValue(field, style));
    });
    return object;
}

template <Record R>
JsonArray WriteRecords(const std::vector<R>& records) {
    return JsonArray::Of(records, [](const R& record) { return WriteRecord(record); });
}

}  // namespace glintfall
