/*
 * Runs the frame and converts between screen pixels and a canvas with its origin in the centre and
 * y upwards. New objects wait in one list until their node is active, then move to the list that
 * is ticked; doomed nodes wait for the destruction step. The lists hold weak references, so
 * whatever has gone is skipped or swept out later.
 */
#include "engine/Scene.h"

#include "engine/Painter.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/TextEntry.h"

namespace glintfall {

Scene::Scene(const Services& services, uint64_t effectsSeed)
    : _services(services),
      _effectsRandom(effectsSeed),
      _sprites(services.resources),
      _templates(std::make_unique<TemplateLibrary>(services.resources, _sprites)) {
    _backstage.SetActive(false);
    _backstage.SetSizeDelta(ReferenceSize);
    SetScreenSize(ReferenceSize);
}

Scene::~Scene() = default;

void Scene::SetScreenSize(Vec2 pixels) {
    // At least one pixel each way, so the scale is never zero when it divides.
    _screenSize = {std::max(1.f, pixels.x), std::max(1.f, pixels.y)};
    // The smaller ratio keeps the whole reference area visible: 1280 x 1136 pixels give min(2, 1)
    // = 1 and a canvas of 1280 x 1136.
    _pixelsPerUnit = std::min(_screenSize.x / ReferenceSize.x, _screenSize.y / ReferenceSize.y);
    _root.SetSizeDelta(_screenSize / _pixelsPerUnit);
    Resized.Raise();
}

Vec2 Scene::ToCanvas(Vec2 pixel) const {
    return (pixel - _screenSize / 2) * Vec2{1, -1} / _pixelsPerUnit;
}

Vec2 Scene::ToScreen(Vec2 point) const {
    return point * Vec2{1, -1} * _pixelsPerUnit + _screenSize / 2;
}

void Scene::TypeText(std::string_view utf8) {
    if (TextEntry* const entry = FocusedEntry()) {
        entry->Type(utf8);
    }
}

void Scene::PressBackspace() {
    if (TextEntry* const entry = FocusedEntry()) {
        entry->EraseLast();
    }
}

TextEntry* Scene::FocusedEntry() {
    for (const Weak<TextEntry>& entry : _entries) {
        // An entry counts as uncovered when a hit test at its centre finds the entry itself.
        if (entry && entry->IsInteractableInHierarchy() &&
            _root.HitTest(entry->WorldRect().Center()) == entry.Get()) {
            return entry.Get();
        }
    }
    return nullptr;
}

void Scene::AddEntry(TextEntry& entry) {
    std::erase_if(_entries, [](const auto& each) { return !each; });
    _entries.emplace_back(entry);
}

void Scene::Update() {
    StartNewTickers();
    TickAll();
    GetScheduler().Update();
    _tweens.Update(GetClock().DeltaTime());
    GetScheduler().EndFrame();
    DestroyDoomed();
    StartNewTickers();  // so that nothing made in this frame is drawn before it has set itself up
    // Layout comes last, when the first-frame hooks have run and the doomed nodes are gone.
    _root.UpdateLayout();
}

void Scene::Draw(DrawList& list) {
    list.canvasSize = CanvasSize();
    list.items.clear();
    _root.DrawTree({.list = list, .clip = Rect::Around({}, CanvasSize())});
}

void Scene::Clear() {
    // Repeated because a disposal hook may add nodes while the others go.
    while (_root.ChildCount() + _backstage.ChildCount() > 0) {
        _backstage.DestroyChildren();
        _root.DestroyChildren();
        DestroyDoomed();
    }
}

void Scene::StartNewTickers() {
    // By index: a hook may attach more.
    for (size_t i = 0; i < _newTickers.size(); ++i) {
        // An object whose node is inactive keeps its place here and is looked at again next time.
        if (_newTickers[i] && _newTickers[i]->GetNode().IsActiveInHierarchy()) {
            _tickers.emplace_back(std::exchange(_newTickers[i], {}))->OnFirstFrame();
        }
    }
    std::erase_if(_newTickers, [](const auto& object) { return !object; });
}

void Scene::TickAll() {
    std::erase_if(_tickers, [](const auto& object) { return !object; });
    // No check for null here: the dead were swept out above, and nothing may die or join this list
    // during the loop. Objects attached by a tick go to the list of new ones instead.
    for (const Weak<SceneObject>& object : _tickers) {
        if (object->GetNode().IsActiveInHierarchy()) {
            object->Tick();
        }
    }
}

void Scene::DestroyDoomed() {
    // By index: a hook may doom more.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        Node* const node = _doomed[i].Get();
        if (!node) {
            continue;  // it went with a parent
        }
        std::vector<SceneObject*> objects;
        node->Collect(objects, false);
        for (SceneObject* const object : objects) {
            object->OnDisposed();
        }
        // A second loop, so that no lifetime in the subtree ends before every OnDisposed has run.
        for (SceneObject* const object : objects) {
            object->EndLifetime();
        }
        node->Detach();
    }
    _doomed.clear();
}

}  // namespace glintfall
