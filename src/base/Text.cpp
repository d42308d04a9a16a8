/*
 * Fills placeholders, parses numbers, cuts text into pieces and converts UTF-8. Both directions of
 * the conversion rest on EncodedLength: decoding uses it to refuse overlong forms and to step
 * ahead, encoding to lay out the bytes. Trim and Split return views into their argument, which
 * must outlive them.
 */
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace glintfall {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The end check refuses "12a"; an empty text, a leading blank or plus sign and an overflow
    // fail in from_chars.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

size_t EncodedLength(char32_t character) {
    constexpr std::array<char32_t, 3> FirstOfNextLength = {0x80, 0x800, 0x10000};
    // One byte plus one for each limit reached: U+20AC passes 0x80 and 0x800, so it takes 3.
    return 1 + std::ranges::count_if(FirstOfNextLength, [&](char32_t first) { return character >= first; });
}

/// The character that starts `text`, if that is well formed: complete, shortest, and no surrogate.
std::optional<char32_t> DecodeFirst(std::string_view text) {
    // Needs at least one byte, which the loop in DecodeUtf8 ensures.
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: 0xE2 is 11100010, so 3. A count of 1 marks a
    // continuation byte, which cannot start a character.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || length > text.size()) {
        return std::nullopt;
    }
    // Keeps the payload bits of the lead: 0xE2 & 0x0F is 2, and the bytes 0x82 and 0xAC then
    // extend it to 0x82 and 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The length test refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    const bool valid = !surrogate && character <= 0x10FFFF && EncodedLength(character) == length;
    return valid ? std::optional(character) : std::nullopt;
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        const auto index = close == std::string_view::npos
                               ? std::nullopt
                               : Parse<size_t>(pattern.substr(at + 1, close - at - 1));
        if (index && *index < values.size()) {
            text += values.begin()[*index];
            // Goes on after the closing brace. A failed match emits just the one character, so
            // "{{0}}" still has its inner placeholder filled.
            at = close;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> runs;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        // For the last run `end` is npos; substr cuts the huge count to what is left, and the next
        // search ends the loop.
        runs.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return runs;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = DecodeFirst(text);
        if (character) {
            characters += *character;
        }
        // After a bad byte only that byte is skipped, so in E2 41 the "A" survives.
        text.remove_prefix(character ? EncodedLength(*character) : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const size_t length = EncodedLength(character);
        // The cast below keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves the
        // mark 0xE0.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(leadMark | character >> 6 * (length - 1));
        for (size_t left = length - 1; left > 0; --left) {
            // Six bits at a time, highest first: U+20AC gives 0x82, then 0xAC after its lead 0xE2.
            text += static_cast<char>(0x80 | (character >> 6 * (left - 1) & 0x3F));
        }
    }
    return text;
}

std::string DropInvalidUtf8(std::string_view text) {
    return EncodeUtf8(DecodeUtf8(text));
}

}  // namespace glintfall
