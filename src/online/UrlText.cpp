/*
 * Escapes text byte by byte for use in an address. Both public functions share one loop and differ
 * only in what they put for a space.
 */
#include "online/UrlText.h"

#include <fmt/core.h>

namespace glintfall {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string Encode(std::string_view text, std::string_view space) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += space;
        } else {
            // The cast keeps bytes above 0x7F from being formatted as negative numbers: "é" in
            // UTF-8 becomes %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    return Encode(text, "%20");
}

std::string FormEncode(std::string_view text) {
    return Encode(text, "+");
}

}  // namespace glintfall
