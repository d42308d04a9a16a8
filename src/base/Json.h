// Reads JSON, with errors that name the document and the place: "level3: mission[1].amount: expected an
// integer". It is also what keeps the JSON library's header out of every other file.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glintfall {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only value, cheap to copy, that keeps its document alive. Whatever fails throws `JsonError`.
class Json {
public:
    /// An absent value.
    Json() = default;
    /// `name` opens every error message: a path, or "the reply".
    static Json Parse(std::string_view text, std::string name);

    /// Absent, or a written null.
    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// The member, absent if there is none. Null reads as an empty object; any other non-object fails.
    Json operator[](std::string_view key) const;
    /// Whether this is an object with such a member that is not null.
    bool Has(std::string_view key) const { return IsObject() && !(*this)[key].IsNull(); }
    /// Null reads as empty. Members come in the order written.
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    /// These fail for null, another type, or a number that does not fit.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    const std::string& AsString() const;

    /// These give `fallback` for null, and otherwise fail like the above.
    bool BoolOr(bool fallback) const { return IsNull() ? fallback : AsBool(); }
    int IntOr(int fallback) const { return IsNull() ? fallback : AsInt(); }
    int64_t Int64Or(int64_t fallback) const { return IsNull() ? fallback : AsInt64(); }
    float FloatOr(float fallback) const { return IsNull() ? fallback : AsFloat(); }
    std::string StringOr(std::string fallback) const {
        if (IsNull()) {
            return fallback;
        }
        return AsString();
    }

    /// The value as compact JSON text.
    std::string Dump() const;
    /// The same for people to read.
    std::string DumpIndented() const;
    /// "level3: mission[1].amount"
    std::string Place() const;
    /// Throws for a reason of the caller's, naming this place.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Document;
    struct Access;

    std::shared_ptr<const Document> _document;
    const void* _value = nullptr;  // for an absent member: the nearest object above it that exists
    std::string _absentPath;       // and the keys that lead on from there
};

}  // namespace glintfall
