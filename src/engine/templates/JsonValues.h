// The small values that templates and sprite indexes are made of. Each reader throws `JsonError`.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Json.h"
#include "engine/Geometry.h"

namespace glintfall {

/// An array of exactly that many items.
std::vector<Json> ReadTuple(const Json& json, size_t count);
/// [x, y], or one number for both.
Vec2 ReadVec2(const Json& json);
/// [left, top, right, bottom], or one number for all.
Insets ReadInsets(const Json& json);
/// "#RRGGBB" or "#RRGGBBAA".
Color ReadHexColor(const Json& json);
/// A number from `min` to `max`.
float ReadNumberWithin(const Json& json, float min, float max);
/// Fails for any member of the object that is not listed.
void ExpectOnlyKeys(const Json& json, std::initializer_list<std::string_view> keys);

template <class E>
E ReadEnum(const Json& json) {
    const auto value = ParseEnum<E>(json.AsString());
    if (!value) {
        json.Fail("unknown value \"" + json.AsString() + "\"");
    }
    return *value;
}

}  // namespace glintfall
