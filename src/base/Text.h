// Small text tools: placeholders, numbers and UTF-8.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace glintfall {

/// Puts `values[n]` for each "{n}". Any other brace stays as it is, and the values are not searched again, so
/// a pattern from a translator or a value from a player cannot fail.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// `FormatText("{0} of {1}", 3, "five")`
std::string FormatText(std::string_view pattern, const auto&... values) {
    return FillPlaceholders(pattern, {fmt::format("{}", values)...});
}

/// The whole text as a signed decimal number, or nothing.
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

std::string_view Trim(std::string_view text);
/// The runs of text between any of the separators; none is empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Bytes that are not valid UTF-8 are dropped.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string DropInvalidUtf8(std::string_view text);

}  // namespace glintfall
