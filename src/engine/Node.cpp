// A node's place in the tree, its behaviours and its state. Its geometry is in NodeGeometry.cpp.
#include "engine/Node.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/templates/TemplateLibrary.h"

namespace glintfall {

Node::Node(Scene& scene) : SceneObject(scene) {}

// Defined here because deleting the behaviours needs their complete type, which the header only
// declares.
Node::~Node() = default;

// Climbs no further than the nearest template root, whose path starts the text.
std::string Node::Place() const {
    if (!_templatePath.empty()) {
        return fmt::format("{}.json: {}", _templatePath, _name);
    }
    return _parent ? _parent->Place() + "/" + _name : _name;
}

Node* Node::TryInstantiate(std::string_view templatePath) {
    return GetScene().Templates().Instantiate(templatePath, *this);
}

Node& Node::Instantiate(std::string_view templatePath) {
    Node* const copy = TryInstantiate(templatePath);
    return copy ? *copy : Add(std::string(templatePath));
}

void Node::SetParent(Node& parent) {
    // Read before the move, so that the hooks run only if the new parent is what makes the node
    // active.
    const bool wasActive = IsActiveInHierarchy();
    // Detach needs the old `_parent`, so it must run before that is replaced. The node must
    // already have a parent.
    parent._children.push_back(Detach());
    _parent = &parent;
    if (!wasActive && IsActiveInHierarchy()) {
        NotifyActivated();
    }
}

void Node::SetParentKeepingWorldPosition(Node& parent) {
    // Only the position is kept; scale and rotation now combine with those of the new parent.
    const Vec2 position = WorldPosition();
    SetParent(parent);
    SetWorldPosition(position);
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = _parent->_children;
    // The count no longer includes this node. Moving A in A, B, C to index 5 clamps to 2 and gives
    // B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

Node* Node::Find(std::string_view name) {
    // Breadth first, so that a list's rows cannot hide a popup's own node of the same name.
    std::vector<Node*> queue = {this};
    // Goes by index because the queue grows during the loop. Inactive nodes are searched too.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->_name == name) {
            return queue[i];
        }
        for (Node& child : queue[i]->Children()) {
            queue.push_back(&child);
        }
    }
    return nullptr;
}

void Node::Destroy() {
    // The flag lets a node be queued only once, however often this is called.
    if (!std::exchange(_destroyed, true)) {
        GetScene().QueueDestruction(*this);
    }
}

void Node::DestroyChildren() {
    for (Node& child : Children()) {
        child.Destroy();
    }
}

std::string_view Node::SpriteFor(std::string_view role) const {
    if (const auto found = Data().sprites.find(role); found != Data().sprites.end()) {
        return found->second;
    }
    Log::Error("{}: no sprite for \"{}\"", Place(), role);
    return {};
}

const NodeData& Node::Data() const {
    // One shared empty object, so callers need no check for nodes without data.
    static const NodeData None;
    return _data ? *_data : None;
}

bool Node::IsActiveInHierarchy() const {
    return _active && (!_parent || _parent->IsActiveInHierarchy());
}

void Node::SetActive(bool active) {
    // Switching off never notifies, as the node is then inactive itself. Switching on under an
    // inactive parent does not either.
    if (std::exchange(_active, active) != active && IsActiveInHierarchy()) {
        NotifyActivated();
    }
}

bool Node::IsInteractableInHierarchy() const {
    return _interactable && (!_parent || _parent->IsInteractableInHierarchy());
}

// Creates the events on first use, after which HasPointerEvents is true.
PointerEvents& Node::Pointer() {
    if (!_pointerEvents) {
        _pointerEvents = std::make_unique<PointerEvents>();
    }
    return *_pointerEvents;
}

Node& Node::Adopt(std::unique_ptr<Node> child, std::string name) {
    child->_parent = this;
    child->_name = std::move(name);
    return *_children.emplace_back(std::move(child));
}

// The caller must store the result, or the node is deleted with its subtree. `_parent` stays set,
// which SetSiblingIndex relies on.
std::unique_ptr<Node> Node::Detach() {
    const auto slot = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    _parent->_children.erase(slot);
    return self;
}

Node& Node::StandIn(std::unique_ptr<Node> standIn, std::string_view name) {
    Log::Error("{}: the node \"{}\" is {}", Place(), name, Find(name) ? "of another type" : "missing");
    // Under a holder of its own, so that it stays hidden whatever the code does with it.
    Node& holder = Add();
    holder._active = false;
    return holder.Adopt(std::move(standIn), std::string(name));
}

void Node::Keep(std::unique_ptr<Behaviour> behaviour) {
    GetScene().AddTicker(*_behaviours.emplace_back(std::move(behaviour)));
}

void Node::Collect(std::vector<SceneObject*>& objects, bool activeOnly) {
    // Cuts off everything below an inactive node, but does not look at the ancestors; callers
    // check those.
    if (activeOnly && !_active) {
        return;
    }
    objects.push_back(this);
    for (const auto& behaviour : _behaviours) {
        objects.push_back(behaviour.get());
    }
    for (Node& child : Children()) {
        child.Collect(objects, activeOnly);
    }
}

void Node::NotifyActivated() {
    // Listed first, because a hook may rearrange the tree.
    std::vector<SceneObject*> objects;
    Collect(objects, true);
    // The list is not checked again, so a node that an earlier hook switches off still gets its
    // call. The pointers outlast a Destroy in a hook, which takes effect only at the end of the
    // frame.
    for (SceneObject* const object : objects) {
        object->OnActivated();
    }
}

}  // namespace glintfall
