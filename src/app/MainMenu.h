// An empty screen that at once goes on to the start screen. The app starts there directly, without it.
#pragma once

#include "app/InitialScreen.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

class MainMenu final : public Popup {
public:
    struct Services {
        const InitialScreenFactory& initialScreenFactory;
    };

    MainMenu(Node& node, const Services& services)
        : Popup(node, {.isMenuScreen = true, .slides = false}), _services(services) {}

private:
    void OnFirstFrame() override { Navigation().PushMenuScreen(_services.initialScreenFactory.Create()); }

    const Services _services;
};

}  // namespace glintfall
