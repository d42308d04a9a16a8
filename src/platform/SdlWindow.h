// The game's window: phone-shaped and resizable. It passes the mouse and the keyboard on to the scene, and
// tells the app what happens to the window.
#pragma once

#include <memory>
#include <optional>

#include "base/Event.h"
#include "base/Resources.h"
#include "engine/Geometry.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace glintfall {

class Scene;

class SdlWindow {
public:
    /// Without a size it takes the largest phone shape that fits the desktop. Throws when there is no
    /// display.
    explicit SdlWindow(const Resources& resources, std::optional<Vec2> size = {});
    ~SdlWindow();

    /// Once a frame, before the scene's update. Keeps the scene's screen size equal to the window's, gives it
    /// the input and raises the events below.
    void PumpEvents(Scene& scene);

    /// In real pixels, of which a high-DPI screen has more than the window's size says.
    Vec2 PixelSize() const;
    /// While it is minimised.
    bool IsPaused() const { return _paused; }

    Event<> Paused;
    Event<> Resumed;
    Event<bool> FocusChanged;
    /// The close button, or a signal to end.
    Event<> QuitRequested;
    Event<> Resized;

    // ---- For the renderer

    SDL_Window* Handle() const;
    /// The window opens hidden, because SDL makes it anew for an OpenGL renderer: it would flash, and forget
    /// its minimum size. The renderer shows it once it is made.
    void Show();
    Event<> RepaintNeeded;
    Event<> TexturesLost;

private:
    struct Native;

    void HandleEvent(const SDL_Event& event, Scene& scene);
    void HandleWindowEvent(const SDL_WindowEvent& event, Scene& scene);
    void FitScene(Scene& scene);
    void SetPaused(bool paused);
    Vec2 ToPixels(int x, int y) const;

    std::unique_ptr<Native> _native;
    bool _paused = false;
};

}  // namespace glintfall
