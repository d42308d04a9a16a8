// Reads and writes a list of records as an object with the one member "Items".
#pragma once

#include "player/records/Record.h"

namespace glintfall::JsonHelper {

/// Throws `JsonError`.
template <Record R>
std::vector<R> FromJson(std::string_view json) {
    return ReadRecords<R>(Json::Parse(json, "the list")["Items"]);
}

template <Record R>
std::string ToJson(const std::vector<R>& items, bool prettyPrint = false) {
    const std::string text = JsonObject().Add("Items", WriteRecords(items)).Text();
    return prettyPrint ? Json::Parse(text, "the list").DumpIndented() : text;
}

}  // namespace glintfall::JsonHelper
