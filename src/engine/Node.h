// A rectangle in the scene's tree. A parent owns its children and draws them in order, later ones on top.
#pragma once

#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/Layout.h"
#include "engine/Pointer.h"
#include "engine/SceneObject.h"

namespace glintfall {

class Behaviour;
struct Painter;

/// What a template says of a node for the code behind it; all the node's copies share it.
struct NodeData {
    /// Sprite names by role: "selected", "solved".
    std::map<std::string, std::string, std::less<>> sprites;
    Json values;
};

/// Keep a reference only to a node that cannot go before you do (your own, or one bound below it); keep any
/// other as a `Weak<Node>`.
class Node : public SceneObject {
public:
    /// How a node follows the size of what is around it, keeping the proportions of its own size.
    enum class Fit {
        None,
        FitInParent,
        EnvelopeParent,
        /// Covers the whole screen, past every clip above it; never smaller than its own size.
        Backdrop,
    };

    /// Made by `Add` or `Instantiate`.
    explicit Node(Scene& scene);
    ~Node() override;

    Node& GetNode() final { return *this; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Menu/WonPopup.json: panel/title", for log lines.
    std::string Place() const;
    void SetTemplatePath(std::string_view path) { _templatePath = path; }

    // ---- The tree

    template <class T = Node>
    T& Add(std::string name = {}) {
        return static_cast<T&>(Adopt(std::make_unique<T>(GetScene()), std::move(name)));
    }
    /// A copy of the template as the last child. Null, and a line in the log, if it cannot be loaded.
    Node* TryInstantiate(std::string_view templatePath);
    /// The same with an empty node in place of null, for callers that have nothing better to do then.
    Node& Instantiate(std::string_view templatePath);

    Node* Parent() const { return _parent; }
    /// Makes this the last child there, keeping its local placement.
    void SetParent(Node& parent);
    void SetParentKeepingWorldPosition(Node& parent);
    auto Children() const {
        return _children | std::views::transform([](const auto& child) -> Node& { return *child; });
    }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    int SiblingIndex() const;
    /// Takes the node out of its parent's list and puts it back at that index, or as near as there is one.
    void SetSiblingIndex(int index);

    /// The nearest node of that name below this one, or this one itself.
    Node* Find(std::string_view name);
    /// The same for a node that the code depends on. If it is missing or of another type, that is logged and
    /// a hidden stand-in is returned.
    template <class T = Node>
    T& Bind(std::string_view name) {
        T* const found = dynamic_cast<T*>(Find(name));
        return found ? *found : static_cast<T&>(StandIn(std::make_unique<T>(GetScene()), name));
    }

    /// Takes effect at the end of the frame; until then the node stays in the tree, but is no longer hit.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _destroyed; }

    // ---- Behaviours and their data

    template <class T, class... Args>
    T& Attach(Args&&... args) {
        auto behaviour = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& attached = *behaviour;
        Keep(std::move(behaviour));
        return attached;
    }
    template <class T>
    T* Get() const {
        for (const auto& behaviour : _behaviours) {
            if (T* const found = dynamic_cast<T*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The sprite that the template names for a role. Empty, and a line in the log, if it names none.
    std::string_view SpriteFor(std::string_view role) const;
    const NodeData& Data() const;
    void SetData(std::shared_ptr<const NodeData> data) { _data = std::move(data); }

    // ---- State; each holds for the whole subtree

    /// An inactive node is not drawn, ticked or hit.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// A node that is not interactable still covers what is behind it.
    bool IsInteractable() const { return _interactable; }
    bool IsInteractableInHierarchy() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Whether what lies outside the node's rectangle is neither drawn nor hit.
    void SetClips(bool clips) { _clips = clips; }

    // ---- Placement

    /// Fractions of the parent's rectangle. Where the two differ, the node stretches with its parent.
    void SetAnchors(Vec2 min, Vec2 max) { _anchors = {min, max}; }
    /// The fraction of its own rectangle that the node is placed, scaled and turned by.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    /// The size beyond what the anchors span.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { _sizeDelta = delta; }
    void SetFit(Fit fit) { _fit = fit; }

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The node's rectangle around its pivot.
    Rect LocalRect() const;
    /// From the parent's pivot to this one's.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec2::Both(scale); }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }

    /// "World" is the canvas, in canvas units.
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().position; }
    void SetWorldPosition(Vec2 position);
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    /// Gives the node a layout if it has none.
    Layout& EditLayout();
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores) { _ignoresLayout = ignores; }
    /// Arranges the subtree now. The scene does so for all active nodes at the end of each frame.
    void UpdateLayout();

    // ---- Pointer and picture

    /// Whether the pointer stops at this node's rectangle. Controls set it; so must a panel or a shade.
    void SetCatchesPointer(bool catches) { _catchesPointer = catches; }
    PointerEvents& Pointer();
    bool HasPointerEvents() const { return _pointerEvents != nullptr; }
    /// The topmost node of the subtree that catches the pointer at a world position.
    Node* HitTest(Vec2 point) { return HitTest(point, true); }

    /// Draws the subtree; `painter` is the parent's.
    void DrawTree(Painter painter);

protected:
    /// Draws the node itself. What it changes in the painter also holds for the children.
    virtual void Draw(Painter& /*painter*/) {}
    /// For a node whose size follows its content; called after its children have been arranged.
    virtual void FitContent() {}

private:
    friend class Scene;

    Node& Adopt(std::unique_ptr<Node> child, std::string name);
    std::unique_ptr<Node> Detach();
    Node& StandIn(std::unique_ptr<Node> standIn, std::string_view name);
    void Keep(std::unique_ptr<Behaviour> behaviour);
    /// The subtree's nodes and behaviours, parents first.
    void Collect(std::vector<SceneObject*>& objects, bool activeOnly);
    void NotifyActivated();
    Vec2 AnchorPoint() const;
    Transform LocalTransform() const { return {LocalPosition(), _scale, _rotation}; }
    Node* HitTest(Vec2 pointInParent, bool insideClips);

    std::string _name;
    std::string_view _templatePath;  // of a template's root; the template library keeps the text
    std::shared_ptr<const NodeData> _data;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    std::unique_ptr<PointerEvents> _pointerEvents;
    std::unique_ptr<Layout> _layout;

    Rect _anchors = {{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 _pivot = {0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Vec2 _scale = {1, 1};
    float _rotation = 0;
    float _alpha = 1;
    Fit _fit = Fit::None;

    bool _active = true;
    bool _interactable = true;
    bool _clips = false;
    bool _catchesPointer = false;
    bool _ignoresLayout = false;
    bool _destroyed = false;
};

}  // namespace glintfall
