// The private folder that holds all the game keeps between runs, locked against a second running copy.
#pragma once

#include <filesystem>

namespace glintfall {

class DataFolder {
public:
    /// $XDG_DATA_HOME/glintfall, or ~/.local/share/glintfall. Throws like the constructor without a home.
    static std::filesystem::path DefaultPath();

    /// Makes the folder if need be, and closes it to other users. Throws `std::runtime_error` with a line for
    /// the player when it cannot be written or is in use.
    explicit DataFolder(std::filesystem::path path = DefaultPath());
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path SettingsFile() const { return _path / "settings.db"; }

private:
    void MakePrivate() const;
    void Lock();
    [[noreturn]] void Fail(std::string_view reason) const;

    std::filesystem::path _path;
    int _lockFile = -1;
};

}  // namespace glintfall
