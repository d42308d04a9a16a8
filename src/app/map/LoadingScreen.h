// Covers the map with one of three tips while a level is about to start.
#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace glintfall {

class Random;

class LoadingScreen final : public Behaviour {
public:
    LoadingScreen(Node& node, Random& random) : Behaviour(node), _random(random) {}

    /// Runs `startLevel` once the tip has had its time, and goes when the level screen has covered it.
    void Show(std::function<void()> startLevel);
    void Hide();

private:
    Task StartLevelAfterLoadinScreen(std::function<void()> startLevel);

    Random& _random;
    const std::vector<Node*> _loadingInfos = {&Bind("loadingInfo1"), &Bind("loadingInfo2"),
                                              &Bind("loadingInfo3")};
    Scope _pendingStart;
};

}  // namespace glintfall
