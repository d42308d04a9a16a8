/*
 * Does the steps on either side of a popup's construction: copies its template, then hands it the
 * controllers and its creation time.
 */
#include "ui/PopupFactory.h"

#include "engine/Scene.h"
#include "player/InternalConfigs.h"
#include "ui/Popup.h"

namespace glintfall {

Node& PopupContext::Instantiate(std::string_view className) const {
    return scene.Backstage().Instantiate(InternalConfigs::MenuConfig::TemplateOf(className));
}

void PopupContext::InitControllers(Popup& popup) const {
    popup.InitContrlollers(navigation, sound, scene.GetClock().Time());
}

}  // namespace glintfall
