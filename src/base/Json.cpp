/*
 * Parses a text into one shared document and hands out `Json` values that point into it. `Parse`
 * checks depth and width first, then lets the library build the tree; lookups and lists make
 * further values that share the same document. A missing member becomes a value that remembers the
 * nearest existing one and the keys beyond, so a chain of lookups can go on and fail only when
 * read. Typed reads go through `Access::Expect`, whose failure searches the tree for the place to
 * name.
 */
#include "base/Json.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace glintfall {
namespace {

using Value = nlohmann::ordered_json;

/// Deeper nesting than any of our documents has, and shallow enough for recursion.
constexpr int MaxDepth = 64;
/// An ordered object finds a key by scanning, so a huge one would take quadratic time to read.
constexpr int MaxMembers = 4096;

/// Throws if the text is too deep or too wide to be handed to the parser.
void CheckShape(std::string_view text, std::string_view name) {
    // One key count for each open bracket, above a bottom entry for the text outside them. That
    // entry counts toward `MaxDepth` too, so 63 open brackets pass and the 64th throws.
    std::vector<int> memberCounts = {0};
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            inString = c != '"';
            // A backslash skips the next character, so an escaped quote does not end the string.
            i += c == '\\' ? 1 : 0;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            memberCounts.push_back(0);
        } else if ((c == ']' || c == '}') && memberCounts.size() > 1) {
            // The bottom entry stays even for a stray closing bracket, which is left to the parser
            // to report.
            memberCounts.pop_back();
        } else if (c == ':') {
            ++memberCounts.back();
        }
        if (memberCounts.size() > MaxDepth || memberCounts.back() > MaxMembers) {
            throw JsonError(fmt::format("{}: nested too deeply or too many keys", name));
        }
    }
}

/// Places are only wanted for errors, so they are searched for then and not carried around.
bool FindPath(const Value& from, const Value* wanted, std::string& path) {
    // Compares addresses, since equal values may stand in many places.
    if (&from == wanted) {
        return true;
    }
    if (!from.is_structured()) {
        return false;
    }
    for (const auto& item : from.items()) {
        if (FindPath(item.value(), wanted, path)) {
            // Built from the inside out on the way back: ".amount", then "[1].amount", then
            // ".mission[1].amount".
            path.insert(0, from.is_array() ? "[" + item.key() + "]" : "." + item.key());
            return true;
        }
    }
    return false;
}

/// The library's message without its error code, and without the text it last read, which may be a secret.
std::string_view Reason(const Value::exception& error) {
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    return message.substr(0, message.find("; last read"));
}

}  // namespace

struct Json::Document {
    Value root;
    std::string name;
};

struct Json::Access {
    static const Value& ValueOf(const Json& json) {
        static const Value Null;
        // For an absent member `_value` points at a value above it, so `_absentPath` must be empty
        // before it is used.
        return json._value && json._absentPath.empty() ? *static_cast<const Value*>(json._value) : Null;
    }

    static Json Child(const Json& parent, const Value& value) {
        Json child;
        child._document = parent._document;
        child._value = &value;
        return child;
    }

    static const Value& Expect(const Json& json, bool holds, std::string_view what) {
        if (!holds) {
            json.Fail(fmt::format("{}expected {}", json.IsNull() ? "missing, " : "", what));
        }
        return ValueOf(json);
    }
};

Json Json::Parse(std::string_view text, std::string name) {
    CheckShape(text, name);
    auto document = std::make_shared<Document>();
    document->name = std::move(name);
    try {
        document->root = Value::parse(text);
    } catch (const Value::exception& error) {
        throw JsonError(fmt::format("{}: {}", document->name, Reason(error)));
    }
    Json json;
    // Taken before the move below, which empties `document`.
    json._value = &document->root;
    json._document = std::move(document);
    return json;
}

bool Json::IsNull() const {
    return Access::ValueOf(*this).is_null();
}

bool Json::IsBool() const {
    return Access::ValueOf(*this).is_boolean();
}

bool Json::IsInteger() const {
    return Access::ValueOf(*this).is_number_integer();
}

bool Json::IsNumber() const {
    return Access::ValueOf(*this).is_number();
}

bool Json::IsString() const {
    return Access::ValueOf(*this).is_string();
}

bool Json::IsArray() const {
    return Access::ValueOf(*this).is_array();
}

bool Json::IsObject() const {
    return Access::ValueOf(*this).is_object();
}

Json Json::operator[](std::string_view key) const {
    // Null passes, and `find` on it gives `end()`.
    const Value& object = Access::Expect(*this, IsObject() || IsNull(), "an object");
    if (const auto member = object.find(key); member != object.end()) {
        return Access::Child(*this, *member);
    }
    // The copy keeps pointing at the existing value and only the path grows: with no "a",
    // `json["a"]["b"]` ends with ".a.b".
    Json absent = *this;
    absent._absentPath.append(".").append(key);
    return absent;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    for (const Value& item : Access::Expect(*this, IsArray() || IsNull(), "an array")) {
        items.push_back(Access::Child(*this, item));
    }
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : Access::Expect(*this, IsObject() || IsNull(), "an object").items()) {
        members.emplace_back(member.key(), Access::Child(*this, member.value()));
    }
    return members;
}

bool Json::AsBool() const {
    return Access::Expect(*this, IsBool(), "true or false").get<bool>();
}

int Json::AsInt() const {
    const int64_t number = AsInt64();
    Access::Expect(*this, std::in_range<int>(number), "a 32-bit integer");
    return static_cast<int>(number);
}

int64_t Json::AsInt64() const {
    const Value& value = Access::Expect(*this, IsInteger(), "an integer");
    // The library keeps non-negative integers as unsigned, so 9223372036854775808 would turn
    // negative in `get<int64_t>` without this test.
    const bool fits = !value.is_number_unsigned() || std::in_range<int64_t>(value.get<uint64_t>());
    return Access::Expect(*this, fits, "a 64-bit integer").get<int64_t>();
}

float Json::AsFloat() const {
    const auto number = Access::Expect(*this, IsNumber(), "a number").get<double>();
    // Checked as a double, because casting a value beyond the float range is undefined: 1e39 fails
    // here.
    Access::Expect(*this, std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(number);
}

const std::string& Json::AsString() const {
    // The reference points into the document, so some `Json` of that document must outlive its
    // use.
    return Access::Expect(*this, IsString(), "a text").get_ref<const std::string&>();
}

std::string Json::Dump() const {
    return Access::ValueOf(*this).dump();
}

std::string Json::DumpIndented() const {
    constexpr int Indent = 4;
    return Access::ValueOf(*this).dump(Indent);
}

std::string Json::Place() const {
    std::string path;
    if (_document) {
        FindPath(_document->root, static_cast<const Value*>(_value), path);
    }
    path += _absentPath;
    const std::string name = _document ? _document->name : "JSON";
    // A leading dot is cut, a leading bracket kept; the root has no path and gives the name alone.
    return path.empty() ? name : name + ": " + path.substr(path[0] == '.' ? 1 : 0);
}

void Json::Fail(std::string_view reason) const {
    throw JsonError(fmt::format("{}: {}", Place(), reason));
}

}  // namespace glintfall
