/*
 * Moves whole files in and out as raw bytes, reporting failure through the return value, and ties
 * a scratch folder to an object's lifetime.
 */
#include "base/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace glintfall {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // A directory can open as a stream on Linux, so it is ruled out separately.
    if (!stream || fs::is_directory(file, error)) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool WriteFile(const fs::path& file, std::string_view content) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Beside the target, so the rename stays within one file system.
    const fs::path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    stream.close();
    // Closing flushes, so a full disk shows here, before the old file is replaced.
    if (!stream) {
        return false;
    }
    fs::rename(draft, file, error);
    return !error;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "glintfall-XXXXXX";
    // Writes the chosen name over the Xs in `pattern`.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace glintfall
