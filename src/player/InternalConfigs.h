// The authored configuration: the eras' scrolls, the avatar pictures and the templates of screens and popups.
// Pictures are sprite names. Loading throws `JsonError`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glintfall {

class Resources;
class Translator;

struct EraConfigs {
    struct EraScrollConfig {
        std::string EraName;
        std::string EraDescription;
        std::string EraImageSpriteUnlocked;
        std::string EraImageSpriteLocked;
    };

    /// In the order of the map.
    std::vector<EraScrollConfig> EraScrollConfigs;

    static EraConfigs Load(const Resources& resources);
    /// Fills in the names and descriptions.
    void Localize(const Translator& terms);
};

struct AvatarConfig {
    /// Indexed by a profile's `avatar`; never empty once loaded.
    std::vector<std::string> icons;

    static AvatarConfig Load(const Resources& resources);
    /// The first picture for a number that has none: other players' numbers come from the server.
    const std::string& Icon(int avatar) const;
};

struct InternalConfigs {
    struct MenuConfig {
        /// The resource path of the template of a screen's or popup's class.
        static std::string TemplateOf(std::string_view className) { return "Menu/" + std::string(className); }
    };

    struct ItemsConfig {
        /// Shown for other players who have no social-network picture.
        AvatarConfig OfflineAvatars;
    };

    MenuConfig Menu;
    glintfall::EraConfigs EraConfigs;
    ItemsConfig Items;

    static InternalConfigs Load(const Resources& resources);
};

}  // namespace glintfall
