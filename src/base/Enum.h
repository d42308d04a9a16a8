// The names of an `enum class`'s values, as written in its declaration, for files, logs and tools.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace glintfall {
namespace detail {

/// Values outside this range have no name.
constexpr int LowestEnumValue = -1;
constexpr int EnumValueCount = 128;

/// Clang ends the signature with "[Value = Color::Red]", or with "[Value = (Color)7]" if 7 has no name.
template <auto Value>
consteval std::string_view EnumeratorName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const size_t last = signature.find_last_of(":)");
    return signature[last] == ':' ? signature.substr(last + 1) : std::string_view();
}

template <class E>
constexpr auto EnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<E>(LowestEnumValue + Index)>()...};
}(std::make_integer_sequence<int, EnumValueCount>());

}  // namespace detail

/// Empty for a value that has no name.
template <class E>
constexpr std::string_view NameOf(E value) {
    const auto index = static_cast<long long>(value) - detail::LowestEnumValue;
    return index >= 0 && index < detail::EnumValueCount ? detail::EnumNames<E>[index] : std::string_view();
}

/// Every named value, ascending.
template <class E>
constexpr auto ValuesOf = [] {
    constexpr size_t Count = [] {
        size_t count = 0;
        for (const std::string_view name : detail::EnumNames<E>) {
            count += name.empty() ? 0 : 1;
        }
        return count;
    }();
    std::array<E, Count> values{};
    for (int index = 0, found = 0; index < detail::EnumValueCount; ++index) {
        if (!detail::EnumNames<E>[index].empty()) {
            values[found++] = static_cast<E>(detail::LowestEnumValue + index);
        }
    }
    return values;
}();

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : ValuesOf<E>) {
        if (NameOf(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace glintfall
