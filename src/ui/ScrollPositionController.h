// Scrolls a list that fills the screen so that one of its nodes stands a little below the middle.
#pragma once

#include "engine/Behaviour.h"

namespace glintfall {

class ScrollView;

class ScrollPositionController final : public Behaviour {
public:
    ScrollPositionController(Node& node, ScrollView& scrollRect) : Behaviour(node), _scrollRect(scrollRect) {}

    void SnapTo(const Node& target);

private:
    ScrollView& _scrollRect;
};

}  // namespace glintfall
