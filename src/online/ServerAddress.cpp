#include "online/ServerAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include <arpa/inet.h>
#include <fmt/core.h>

namespace glintfall {
namespace {

constexpr std::string_view SchemeEnd = "://";

/// An address as a URL ending in one '/', with "http://" where it names no scheme, and its scheme and host in
/// lower case.
struct Reading {
    std::string url;
    size_t hostBegin = 0;
    size_t hostEnd = 0;

    explicit Reading(std::string_view address) {
        const size_t schemeEnd = address.find(SchemeEnd);
        const size_t restBegin = schemeEnd == address.npos ? 0 : schemeEnd + SchemeEnd.size();
        const std::string_view rest = address.substr(restBegin);
        url = fmt::format("{}{}/", restBegin == 0 ? "http://" : address.substr(0, restBegin),
                          rest.substr(0, rest.find_last_not_of('/') + 1));
        hostBegin = url.find(SchemeEnd) + SchemeEnd.size();
        hostEnd = url.find('/', hostBegin);
        std::ranges::transform(std::string_view(url).substr(0, hostEnd), url.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }

    std::string_view Scheme() const { return std::string_view(url).substr(0, hostBegin); }
    std::string_view Host() const { return std::string_view(url).substr(hostBegin, hostEnd - hostBegin); }
    /// Begins and ends with '/'.
    std::string_view Path() const { return std::string_view(url).substr(hostEnd); }
};

// In ASCII whatever the locale, as a URL is.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// One part of a host name between dots. Underscores, which local networks use, and the bytes of a name in
/// another script, which the resolver turns into its ASCII form, are taken too.
bool IsNameLabel(std::string_view label) {
    constexpr size_t LongestLabel = 63;
    const auto isNameCharacter = [](char c) {
        return IsLetterOrDigit(c) || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
    };
    return !label.empty() && label.size() <= LongestLabel && label.front() != '-' && label.back() != '-' &&
           std::ranges::all_of(label, isNameCharacter);
}

bool IsAddressOf(int family, std::string_view text) {
    unsigned char bytes[sizeof(in6_addr)];
    return text.find('\0') == text.npos && inet_pton(family, std::string(text).c_str(), bytes) == 1;
}

/// A host name of labels between dots, or an IPv4 address where the last label is a number. That address is
/// four decimal numbers of 0 to 255: short forms such as "127.1" and leading zeros, which some readers take
/// as octal, could reach another host than the one the player means.
bool IsHostName(std::string_view name) {
    constexpr size_t LongestName = 253;
    const std::string_view last = name.substr(name.find_last_of('.') + 1);
    if (!last.empty() && std::ranges::all_of(last, IsDigit)) {
        return IsAddressOf(AF_INET, name);
    }
    if (name.size() > LongestName) {
        return false;
    }
    for (size_t begin = 0;;) {
        const size_t dot = name.find('.', begin);
        if (!IsNameLabel(name.substr(begin, dot - begin))) {
            return false;
        }
        if (dot == name.npos) {
            return true;
        }
        begin = dot + 1;
    }
}

/// In decimal digits only, and one that can be connected to.
bool IsPort(std::string_view port) {
    constexpr unsigned HighestPort = 65535;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    return error == std::errc() && end == port.data() + port.size() && value >= 1 && value <= HighestPort;
}

/// A host name, an IPv4 address or a bracketed IPv6 address (with no zone), then ":port" if any. A user name
/// is not taken: the game sends its own authorization, and `Reading` would lower the case of a password.
bool IsHostAndPort(std::string_view host) {
    std::string_view name = host;
    std::string_view rest;
    bool isIpv6 = false;
    if (host.starts_with('[')) {
        const size_t close = host.find(']');
        if (close == host.npos) {
            return false;
        }
        name = host.substr(1, close - 1);
        rest = host.substr(close + 1);
        isIpv6 = true;
    } else if (const size_t colon = host.find(':'); colon != host.npos) {
        name = host.substr(0, colon);
        rest = host.substr(colon);
    }
    if (!rest.empty() && (!rest.starts_with(':') || !IsPort(rest.substr(1)))) {
        return false;
    }
    return isIpv6 ? IsAddressOf(AF_INET6, name) : IsHostName(name);
}

/// Only the characters that a URL path may hold, with '%' only before two hex digits. A query or a fragment
/// is refused, since "api/" would be put after it.
bool IsPath(std::string_view path) {
    constexpr std::string_view Marks = "-._~!$&'()*+,;=:@/";
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%') {
            if (i + 2 >= path.size() || !IsHexDigit(path[i + 1]) || !IsHexDigit(path[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!IsLetterOrDigit(path[i]) && Marks.find(path[i]) == Marks.npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

ServerAddress ServerAddress::Remote(std::string_view address, bool testServer) {
    constexpr std::string_view TestPort = ":3030";

    Reading reading(address);
    if (testServer) {
        reading.url.insert(reading.hostEnd, TestPort);
    }
    return {.baseUrl = reading.url + "api/", .identity = reading.url};
}

bool ServerAddress::IsHttpAddress(std::string_view address) {
    if (address.find(SchemeEnd) == address.npos) {
        return false;
    }
    const Reading reading(address);
    return (reading.Scheme() == "http://" || reading.Scheme() == "https://") &&
           IsHostAndPort(reading.Host()) && IsPath(reading.Path());
}

ServerAddress ServerAddress::BuiltIn(int port) {
    return {.baseUrl = fmt::format("http://127.0.0.1:{}/api/", port), .identity = "built-in"};
}

}  // namespace glintfall
