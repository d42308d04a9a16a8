/*
 * Maps resource paths to files by trying the folders in order, so a file in an earlier folder
 * hides its namesake in a later one. LoadJson builds on Locate, while List walks all folders and
 * merges what it finds.
 */
#include "base/Resources.h"

#include <set>

#include "base/Files.h"

namespace glintfall {

namespace fs = std::filesystem;

Resources::Resources(std::vector<fs::path> folders) : _folders(std::move(folders)) {}

// A program at /opt/x/bin/game gives /opt/x/share/glintfall.
fs::path Resources::ShippedFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "glintfall";
}

std::optional<fs::path> Resources::Locate(std::string_view path, std::string_view extension) const {
    // Any ".." is refused, even inside a name such as "a..b".
    if (path.starts_with('/') || path.find("..") != std::string_view::npos) {
        return std::nullopt;
    }
    for (const fs::path& folder : _folders) {
        fs::path file = folder / std::string(path).append(extension);
        if (std::error_code error; fs::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

Json Resources::LoadJson(std::string_view path) const {
    const std::string name = std::string(path) + ".json";
    const auto file = Locate(path, ".json");
    const auto text = file ? ReadFile(*file) : std::nullopt;
    if (!text) {
        throw JsonError(name + ": no such resource");
    }
    return Json::Parse(*text, name);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> paths;
    for (const fs::path& root : _folders) {
        // With an error code, a missing folder gives an empty walk instead of an exception.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() == extension) {
                // The set sorts the paths and keeps one entry for a resource found in several
                // folders.
                paths.insert(entry.path().lexically_relative(root).replace_extension().string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace glintfall
