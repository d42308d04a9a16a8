/*
 * Cleans names by code point and not by byte, so a character of several bytes is kept or dropped
 * whole. EditNamePopup applies Filter at each change, then Tidy and IsLongEnough at Save.
 */
#include "popups/profile/PlayerName.h"

#include "base/Text.h"

namespace glintfall::PlayerName {
namespace {

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view WhiteSpace =
        U"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        U"\u2028\u2029\u202F\u205F\u3000";
    return WhiteSpace.find(character) != std::u32string_view::npos;
}

}  // namespace

std::string Filter(std::string_view typed) {
    constexpr char32_t LastOfBasicPlane = 0xFFFF;
    std::u32string characters = DecodeUtf8(typed);
    std::erase_if(characters, [](char32_t character) { return character > LastOfBasicPlane; });
    return EncodeUtf8(characters);
}

std::string Tidy(std::string_view name) {
    // A name of spaces alone gives npos, which the minimum turns into the whole length, so nothing
    // is left. In the next line npos + 1 wraps to 0 and keeps it empty.
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    name = name.substr(0, name.find_last_not_of(' ') + 1);

    std::u32string tidy;
    for (const char32_t character : DecodeUtf8(name)) {
        if (!IsWhiteSpace(character)) {
            // A tab is not trimmed above, so a tab followed by "Ab" becomes a space and "Ab".
            tidy += character;
        } else if (!tidy.ends_with(U' ')) {
            tidy += U' ';
        }
    }
    return EncodeUtf8(tidy);
}

bool IsLongEnough(std::string_view name) {
    constexpr size_t MinLength = 2;
    return DecodeUtf8(name).size() >= MinLength;
}

}  // namespace glintfall::PlayerName
