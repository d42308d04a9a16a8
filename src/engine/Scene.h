// The tree of all that is on screen, the player's input to it, and the steps of its frame.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Random.h"
#include "base/Resources.h"
#include "base/Scheduler.h"
#include "base/Translator.h"
#include "engine/DrawList.h"
#include "engine/FontMetrics.h"
#include "engine/Node.h"
#include "engine/SpriteCatalog.h"

namespace glintfall {

class TemplateLibrary;
class TextEntry;

class Scene {
public:
    /// The part of the canvas that is always on screen; a screen of another shape shows more around it.
    static constexpr Vec2 ReferenceSize = {640, 1136};

    struct Services {
        Scheduler& scheduler;
        const Resources& resources;
        const FontMetrics& fonts;
        const Translator& terms;
    };

    /// `effectsSeed` is for what is only decoration, so that sparkles never change how a game goes.
    Scene(const Services& services, uint64_t effectsSeed);
    ~Scene();

    /// As large as the canvas.
    Node& Root() { return _root; }
    /// Where a node waits, inactive, between being made and being shown.
    Node& Backstage() { return _backstage; }

    Scheduler& GetScheduler() const { return _services.scheduler; }
    const Clock& GetClock() const { return _services.scheduler.GetClock(); }
    const FontMetrics& Fonts() const { return _services.fonts; }
    const Translator& Terms() const { return _services.terms; }
    TweenPlayer& Tweens() { return _tweens; }
    SpriteCatalog& Sprites() { return _sprites; }
    TemplateLibrary& Templates() { return *_templates; }
    Random& EffectsRandom() { return _effectsRandom; }

    // ---- The screen, in pixels from its upper left

    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return _screenSize; }
    Vec2 CanvasSize() const { return _root.SizeDelta(); }
    Vec2 ToCanvas(Vec2 pixel) const;
    Vec2 ToScreen(Vec2 point) const;
    Event<> Resized;
    /// Whether the player's attention is on the game's window.
    bool HasFocus() const { return _hasFocus; }
    void SetHasFocus(bool hasFocus) { _hasFocus = hasFocus; }

    // ---- Input, handled at once; give it before `Update`

    void PointerDown(Vec2 pixel) { _pointer.Press(ToCanvas(pixel)); }
    void PointerMove(Vec2 pixel) { _pointer.Move(ToCanvas(pixel)); }
    void PointerUp(Vec2 pixel) { _pointer.Release(ToCanvas(pixel)); }
    void Wheel(Vec2 pixel, float notches) { _pointer.Wheel(ToCanvas(pixel), notches); }
    void PressBackKey() { BackKeyPressed.Raise(); }
    /// These two go to the topmost text entry that nothing covers.
    void TypeText(std::string_view utf8);
    void PressBackspace();

    Event<> BackKeyPressed;
    const PointerRouter& Pointer() const { return _pointer; }
    TextEntry* FocusedEntry();

    // ---- The frame

    /// First-frame hooks; ticks; tasks, delayed calls and tweens; end-of-frame tasks; destruction; layout.
    /// It runs the scheduler, so nobody else should.
    void Update();
    /// The picture as it is now. `list` is overwritten; pass the same one again to save allocations.
    void Draw(DrawList& list);
    /// Disposes of every node, as at the end of a frame. For the app's end, while the services still stand.
    void Clear();

    /// From now on the object gets `OnFirstFrame` and `Tick`. Every behaviour does; a node only if it asks.
    void AddTicker(SceneObject& object) { _newTickers.emplace_back(object); }
    void AddEntry(TextEntry& entry);

private:
    friend class Node;

    void QueueDestruction(Node& node) { _doomed.emplace_back(node); }
    void StartNewTickers();
    void TickAll();
    void DestroyDoomed();

    Services _services;
    Random _effectsRandom;
    SpriteCatalog _sprites;
    std::unique_ptr<TemplateLibrary> _templates;
    TweenPlayer _tweens;
    std::vector<Weak<SceneObject>> _newTickers;
    std::vector<Weak<SceneObject>> _tickers;
    std::vector<Weak<TextEntry>> _entries;
    std::vector<Weak<Node>> _doomed;
    Node _root{*this};
    Node _backstage{*this};
    PointerRouter _pointer{_root};
    Vec2 _screenSize;
    float _pixelsPerUnit = 1;
    bool _hasFocus = true;
};

}  // namespace glintfall
