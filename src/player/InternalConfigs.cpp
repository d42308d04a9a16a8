/*
 * Reads the scroll pictures and the avatar list from JSON, and adds the scroll texts in a separate
 * step. Load leaves the names and descriptions empty, so Localize has to run before they are shown
 * and again after a change of language.
 */
#include "player/InternalConfigs.h"

#include "base/Resources.h"
#include "base/Translator.h"

namespace glintfall {

EraConfigs EraConfigs::Load(const Resources& resources) {
    EraConfigs eras;
    for (const Json& era : resources.LoadJson("config/eras").Items()) {
        eras.EraScrollConfigs.push_back({.EraImageSpriteUnlocked = era["unlocked"].AsString(),
                                         .EraImageSpriteLocked = era["locked"].AsString()});
    }
    return eras;
}

void EraConfigs::Localize(const Translator& terms) {
    for (size_t index = 0; index < EraScrollConfigs.size(); ++index) {
        // The terms count from 1: the scroll at index 0 uses "title_pergament_1" and
        // "pergament_1".
        const std::string number = std::to_string(index + 1);
        EraScrollConfigs[index].EraName = terms.Get("title_pergament_" + number);
        EraScrollConfigs[index].EraDescription = terms.Get("pergament_" + number);
    }
}

AvatarConfig AvatarConfig::Load(const Resources& resources) {
    AvatarConfig avatars;
    const Json list = resources.LoadJson("config/avatars");
    for (const Json& icon : list.Items()) {
        avatars.icons.push_back(icon.AsString());
    }
    // Icon falls back on the first picture, which an empty list would not have, so such a list is
    // refused at load.
    if (avatars.icons.empty()) {
        list.Fail("expected at least one picture");
    }
    return avatars;
}

// Negative numbers and those past the end both get the first picture. The reference lives as long
// as the list does.
const std::string& AvatarConfig::Icon(int avatar) const {
    return avatar >= 0 && avatar < std::ssize(icons) ? icons[avatar] : icons.front();
}

InternalConfigs InternalConfigs::Load(const Resources& resources) {
    return {.EraConfigs = EraConfigs::Load(resources), .Items = {AvatarConfig::Load(resources)}};
}

}  // namespace glintfall
