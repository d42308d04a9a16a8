// Finds the game's data by resource path, such as "Configs/LevelConfigs/level1". Paths are case-sensitive.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace glintfall {

class Resources {
public:
    /// The folders are searched in order.
    explicit Resources(std::vector<std::filesystem::path> folders = {ShippedFolder()});

    /// share/glintfall beside the folder of the running program, in the build tree as under any prefix.
    static std::filesystem::path ShippedFolder();

    /// The file for a path and an extension such as ".ogg". A path cannot lead out of the folders.
    std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension) const;
    /// Throws `JsonError`, also when there is no such resource.
    Json LoadJson(std::string_view path) const;
    /// The paths of all resources with that extension below `folder`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::filesystem::path> _folders;
};

}  // namespace glintfall
