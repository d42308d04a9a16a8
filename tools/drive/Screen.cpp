/*
 * Finds buttons and texts by walking the active part of the node tree, and works them through the
 * scene's own pointer and keyboard input. A tap by name repeats its search until a match is ready,
 * then presses and lifts on one pixel. Readiness is judged from the handler, running tweens and
 * what a press would hit, so callers need not wait for animations themselves. Found nodes are not
 * kept between calls, because the tree may change with the frames that run in between.
 */
#include "drive/Screen.h"

#include <map>

#include "app/AppServices.h"
#include "base/Text.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextEntry.h"

namespace glintfall {
namespace {

constexpr double Patience = 30;

template <class T>
void CollectActive(Node& node, std::vector<T*>& found) {
    // An inactive or destroyed node cuts off its whole subtree, so its children are not even
    // looked at.
    if (!node.IsActive() || node.IsDestroyed()) {
        return;
    }
    // Parents go in before their children and siblings keep their order, which is what puts the
    // topmost control last.
    if (auto* const match = dynamic_cast<T*>(&node)) {
        found.push_back(match);
    }
    for (Node& child : node.Children()) {
        CollectActive(child, found);
    }
}

template <class T>
std::vector<T*> ActiveBelow(Node& root) {
    std::vector<T*> found;
    CollectActive(root, found);
    return found;
}

/// The node itself or the nearest of its parents for which `matches` holds.
Node* Ancestor(Node* node, auto matches) {
    // Null is a valid start and a valid result: a search from the root's parent or from a hit test
    // that found nothing just ends with null.
    while (node && !matches(*node)) {
        node = node->Parent();
    }
    return node;
}

ScrollView* ListAround(Node& node) {
    return dynamic_cast<ScrollView*>(
        Ancestor(&node, [](Node& each) { return dynamic_cast<ScrollView*>(&each); }));
}

bool IsUncovered(Button& button) {
    Scene& scene = button.GetScene();
    const Vec2 middle = button.WorldRect().Center();
    ScrollView* const list = ListAround(button);
    // A button that is scrolled out of its list cannot be hit where it is now. It is enough that
    // the middle of the list hits the list or something inside it, since `Reach` can then scroll
    // the button into view.
    if (list && !list->WorldRect().Contains(middle)) {
        return Ancestor(scene.Root().HitTest(list->WorldRect().Center()),
                        [&](Node& hit) { return &hit == list; });
    }
    return scene.Pointer().PressTargetAt(middle) == &button;
}

bool IsReady(Button& button) {
    const auto isMoving = [](Node& node) { return node.GetScene().Tweens().IsChanging(node); };
    // The parents are checked for tweens too, because a sliding panel carries its buttons along
    // and the middle would have moved on before the release.
    return button.IsInteractableInHierarchy() && button.HasHandler() && !Ancestor(&button, isMoving) &&
           IsUncovered(button);
}

bool IsNamed(Node& node, std::string_view name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) {
        return node.Name() == name;
    }
    // The last part must be the node's own name, and the rest may match a parent at any height.
    // "row[1]/playButton" thus also finds a playButton inside a panel inside row[1].
    return node.Name() == name.substr(slash + 1) &&
           Ancestor(node.Parent(), [&](Node& parent) { return IsNamed(parent, name.substr(0, slash)); });
}

bool IsInvisible(Node& node) {
    return node.Alpha() <= 0 || node.Scale().x == 0 || node.Scale().y == 0;
}

/// "row[1]/name" in a list, and otherwise "okayButton/caption".
std::string QualifiedName(Node& node) {
    // A list item wins over a nearer named parent: "name" in "panel" in "row[1]" becomes
    // "row[1]/name", as "panel/name" would be the same in every row.
    Node* const item = Ancestor(node.Parent(), [](Node& parent) { return parent.Name().ends_with(']'); });
    Node* const named = Ancestor(node.Parent(), [](Node& parent) { return !parent.Name().empty(); });
    return (item ? item : named)->Name() + "/" + node.Name();
}

}  // namespace

std::vector<Button*> ReadyControls(Scene& scene) {
    std::vector<Button*> controls = ActiveControls(scene);
    std::erase_if(controls, [](Button* button) { return !IsReady(*button); });
    return controls;
}

std::vector<Button*> ActiveControls(Scene& scene) {
    return ActiveBelow<Button>(scene.Root());
}

Vec2 Reach(Button& control) {
    // Scrolling moves the button, so its middle must be read after this.
    if (ScrollView* const list = ListAround(control)) {
        list->Reveal(control);
    }
    return control.GetScene().ToScreen(control.WorldRect().Center());
}

void Tap(HeadlessGame& game, std::string_view name) {
    Button* control = nullptr;
    const auto findControl = [&] {
        // The buttons are collected anew at each check, as a frame may have replaced them. Of
        // several that match and are ready, the first in tree order is taken.
        const std::vector<Button*> buttons = ActiveControls(game.GetScene());
        const auto found = std::ranges::find_if(
            buttons, [&](Button* button) { return IsNamed(*button, name) && IsReady(*button); });
        control = found == buttons.end() ? nullptr : *found;
        return control != nullptr;
    };
    game.RunUntil(findControl, Patience, fmt::format("the control {}", name));
    Tap(game, *control);
}

void Tap(HeadlessGame& game, Button& control) {
    // Worked out once for both press and release. The control is not touched after this line, so
    // it may be gone once the frames have run.
    const Vec2 pixel = Reach(control);
    game.GetScene().PointerDown(pixel);
    game.RunFrames(1);
    game.GetScene().PointerUp(pixel);
    game.RunFrames(1);
}

void Type(HeadlessGame& game, std::string_view text) {
    game.RunUntil([&] { return game.GetScene().FocusedEntry(); }, Patience, "a text entry");
    // One backspace is sent for each character, not each byte: "Zoë" has four bytes in UTF-8 but
    // needs three presses.
    for (size_t left = DecodeUtf8(game.GetScene().FocusedEntry()->Value()).size(); left > 0; --left) {
        game.GetScene().PressBackspace();
        game.RunFrames(1);
    }
    for (const char32_t character : DecodeUtf8(text)) {
        game.GetScene().TypeText(EncodeUtf8({&character, 1}));
        game.RunFrames(1);
    }
}

std::vector<ShownText> ShownTexts(HeadlessGame& game) {
    Popup* const topmost = game.App().navigation.Topmost();
    std::vector<Text*> nodes = topmost ? ActiveBelow<Text>(topmost->GetNode()) : std::vector<Text*>();
    // The search starts at the text itself, so one hidden parent is enough to drop it.
    std::erase_if(nodes, [](Text* node) { return Ancestor(node, IsInvisible); });

    // Counted before any name is given out, since the first text must already know whether others
    // share its name.
    std::map<std::string, int> sharers;
    for (const Text* const node : nodes) {
        ++sharers[node->Name()];
    }
    std::vector<ShownText> texts;
    std::map<std::string, int> uses;
    for (Text* const node : nodes) {
        const auto add = [&](std::string name) {
            if (const int use = ++uses[name]; use > 1) {
                name += fmt::format("#{}", use);
            }
            texts.push_back({std::move(name), node->GetText(), node->Overflows()});
        };
        // With "name" in both row[0] and row[1], the first text adds "name" and "row[0]/name", the
        // second just "row[1]/name". A second "name" within row[0] would become "row[0]/name#2".
        if (!node->Name().empty() && !uses.contains(node->Name())) {
            add(node->Name());
        }
        if (node->Name().empty() || sharers[node->Name()] > 1) {
            add(QualifiedName(*node));
        }
    }
    return texts;
}

std::vector<std::string> ShownBadges(HeadlessGame& game) {
    std::vector<std::string> names;
    for (const Node* const node : ActiveBelow<Node>(game.App().navigation.Topmost()->GetNode())) {
        if (node->Name().ends_with("Badge")) {
            names.push_back(node->Name());
        }
    }
    return names;
}

}  // namespace glintfall
