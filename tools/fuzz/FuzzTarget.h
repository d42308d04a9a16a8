// The readers of outside data, each wrapped so that a fuzzer can feed it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace glintfall {

struct FuzzTarget {
    /// Sound inputs to start from, made of the shipped assets and of real traffic.
    std::vector<std::string> (*seeds)();
    /// Reads the input and uses what was accepted. Any exception that leaves it is a finding.
    void (*run)(const Json& input);
};

FuzzTarget LevelTarget();
FuzzTarget GridTarget();
FuzzTarget TemplateTarget();
FuzzTarget RecordsTarget();
FuzzTarget RepliesTarget();
FuzzTarget RequestsTarget();

/// Nothing if `read` turns its input down. Only the reading may do that, not the later use.
auto Accepted(auto read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace glintfall
