// Whole files in and out, and a folder that cleans up after itself.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glintfall {

std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Makes the folders on the way. A crash leaves the old content or the new, never a part.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view content);

/// A new private folder, removed with all it holds at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace glintfall
