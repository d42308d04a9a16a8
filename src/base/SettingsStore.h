// The device's key-value store of integers and texts, in which all progress is kept.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace glintfall {

class SettingsStore {
public:
    /// The first alternative stands for an absent key.
    using Value = std::variant<std::monostate, int, std::string>;

    virtual ~SettingsStore() = default;

    virtual Value Get(std::string_view key) const = 0;
    /// Readable at once; stored with the next `Commit` or `Flush`.
    virtual void Set(std::string_view key, Value value) = 0;
    /// Stores all writes since the last commit, or after a crash none of them. The frame loop calls it.
    virtual void Commit() = 0;
    /// Commits, and returns only when the data would survive a power cut. False if it could not be stored.
    virtual bool Flush() = 0;

    bool HasKey(std::string_view key) const { return Get(key).index() != 0; }
    void DeleteKey(std::string_view key) { Set(key, {}); }

    /// A key that holds the other type reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const { return GetOr(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = "") const {
        return GetOr(key, std::move(fallback));
    }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

private:
    template <class T>
    T GetOr(std::string_view key, T fallback) const {
        Value value = Get(key);
        return std::holds_alternative<T>(value) ? std::get<T>(std::move(value)) : std::move(fallback);
    }
};

}  // namespace glintfall
