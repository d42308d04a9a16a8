// The spinner of a list, and pull to refresh: letting the list go well below its top asks for a reload.
#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/Behaviour.h"

namespace glintfall {

class ScrollView;

/// The owner starts it when a load begins, and stops it when the answer or the error comes.
class LoadingIndicator final : public Behaviour {
public:
    /// Without `onUpdate` drags mean nothing to it.
    LoadingIndicator(Node& node, ScrollView& scrollRect, Callback<> onUpdate);

    /// It also stops by itself when the list leaves its top.
    void StartAnimation();
    void Stop();
    bool IsAnimating() const { return GetNode().IsActive(); }

private:
    void BuildRing();
    Task Rotate();
    bool IsPulled() const;
    void OnDragUpdate();
    void CheckUpdate();

    ScrollView& _scrollRect;
    Callback<> _onUpdate;
    std::vector<Node*> _elements;
    Scope _rotation;
};

}  // namespace glintfall
