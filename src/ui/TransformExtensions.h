// Finds a behaviour further up the tree.
#pragma once

#include "engine/Node.h"

namespace glintfall::TransformExtensions {

/// That of the nearest parent which has one; null if none has.
template <class T>
T* GetComponentInParentRecursive(const Node& node) {
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
        if (T* const found = parent->Get<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace glintfall::TransformExtensions
