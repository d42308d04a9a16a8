// Every screen's and popup's factory, with what it is given. Nothing is looked up: this is all the wiring.
#pragma once

#include "app/AppServices.h"

namespace glintfall {

/// Services are references, so a factory may be given one that is declared further down.
struct Factories {
    explicit Factories(AppServices& services) : app(services) {}

    AppServices& app;

    // ---- Shops and offers

    // ---- Chests, daily bonus and challenges

    // ---- Profile and settings

    // ---- The level and its popups

    // ---- Friends, search and ranking

    // ---- Versus games and their history

    // ---- The map and the start screen
};

}  // namespace glintfall
