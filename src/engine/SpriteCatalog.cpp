/*
 * Fills a map of sprites by name from the JSON indexes at construction and answers lookups from
 * it. Names with the file prefix are added when first looked up, so Find can grow the map; its
 * entries do not move, which keeps earlier pointers valid.
 */
#include "engine/SpriteCatalog.h"

#include "base/Log.h"
#include "engine/templates/JsonValues.h"

namespace glintfall {
namespace {

/// The size of a sprite that has none of its own.
constexpr Vec2 NominalSize = {100, 100};

Sprite ReadSprite(const std::string& name, const Json& entry) {
    const std::vector<Json> pixels = ReadTuple(entry["pixels"], 4);
    return {.name = name,
            .texture = entry["texture"].AsString(),
            .pixels = {pixels[0].AsInt(), pixels[1].AsInt(), pixels[2].AsInt(), pixels[3].AsInt()},
            .size = ReadVec2(entry["size"]),
            .slice = entry.Has("slice") ? ReadInsets(entry["slice"]) : Insets()};
}

}  // namespace

SpriteCatalog::SpriteCatalog(const Resources& resources) {
    Add({.name = std::string(Sprite::Solid), .size = NominalSize});
    for (const std::string& index : resources.List("art", ".json")) {
        // Caught for each index by itself: a bad one is logged, the sprites read before the error
        // stay, and the other indexes still load.
        try {
            for (const auto& [name, entry] : resources.LoadJson(index).Members()) {
                Add(ReadSprite(name, entry));
            }
        } catch (const JsonError& error) {
            Log::Error("{}", error.what());
        }
    }
}

const Sprite* SpriteCatalog::Find(std::string_view name) {
    if (const auto found = _sprites.find(name); found != _sprites.end()) {
        return &found->second;
    }
    if (name.starts_with(Sprite::FilePrefix)) {
        return &Add({.name = std::string(name), .texture = std::string(name), .size = NominalSize});
    }
    return nullptr;
}

const Sprite& SpriteCatalog::Add(Sprite sprite) {
    // A repeated name overwrites the entry in place, so the last one read wins.
    Sprite& entry = _sprites[sprite.name];
    return entry = std::move(sprite);
}

}  // namespace glintfall
