#include "platform/SdlWindow.h"

#include <dlfcn.h>
#include <link.h>

#include "engine/Scene.h"
#include "platform/sdl/MutedStandardError.h"
#include "platform/sdl/Pixels.h"
#include "platform/sdl/PngFile.h"

/// For LeakSanitizer: SDL's video start-up loads D-Bus and by design never shuts it down.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so";
}

namespace glintfall {

namespace {

void SetHints() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself, SDL would settle for a driver that shows nothing. The variable SDL_VIDEODRIVER
    // overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
}

Vec2 SizeThatFitsTheDesktop() {
    // The rest is for the title bar, and for panels that the desktop does not report.
    constexpr float ShareOfHeight = 0.88f;
    SDL_Rect desktop{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 phone = Scene::ReferenceSize;
    return phone * std::min(float(desktop.h) * ShareOfHeight / phone.y, float(desktop.w) / phone.x);
}

/// For LeakSanitizer, which looks at exit, after SDL has unloaded the OpenGL driver: what the driver's
/// globals held would then look leaked, from code that can no longer be named. Kept loaded, the driver leaves
/// that memory reachable, and a true leak of its own would be reported under its name.
void KeepGraphicsDriversLoaded() {
#if __has_feature(address_sanitizer)
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

void SetIcon(SDL_Window* window, const Resources& resources) {
    // Too large for an atlas, so it has a file of its own.
    const auto file = resources.Locate("art/title/icon", ".png");
    if (const SurfaceHandle icon = file ? LoadSurface(*file) : nullptr) {
        SDL_SetWindowIcon(window, icon.get());
    }
}

}  // namespace

struct SdlWindow::Native {
    SdlSubsystem video{SDL_INIT_VIDEO, "Cannot open a window, as there is no display"};
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
};

SdlWindow::SdlWindow(const Resources& resources, std::optional<Vec2> size) {
    SetHints();
    {
        const MutedStandardError muted;
        _native = std::make_unique<Native>();
    }
    const Vec2 wanted = size ? *size : SizeThatFitsTheDesktop();
    _native->window.reset(
        OrThrow(SDL_CreateWindow("Glintfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Round(wanted.x),
                                 Round(wanted.y),
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "Cannot open a window"));
    SetIcon(Handle(), resources);
}

SdlWindow::~SdlWindow() {
    KeepGraphicsDriversLoaded();
}

SDL_Window* SdlWindow::Handle() const {
    return _native->window.get();
}

void SdlWindow::Show() {
    const Vec2 smallest = Scene::ReferenceSize / 4;
    SDL_SetWindowMinimumSize(Handle(), Round(smallest.x), Round(smallest.y));
    SDL_ShowWindow(Handle());
}

Vec2 SdlWindow::PixelSize() const {
    SDL_Point size{};
    SDL_GetWindowSizeInPixels(Handle(), &size.x, &size.y);
    return {float(size.x), float(size.y)};
}

Vec2 SdlWindow::ToPixels(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(Handle(), &width, nullptr);
    const Vec2 middleOfPoint = Vec2{float(x), float(y)} + Vec2::Both(0.5f);
    return middleOfPoint * (PixelSize().x / float(width));
}

void SdlWindow::PumpEvents(Scene& scene) {
    FitScene(scene);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        HandleEvent(event, scene);
    }
}

void SdlWindow::HandleEvent(const SDL_Event& event, Scene& scene) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                scene.PointerDown(ToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                scene.PointerUp(ToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION: scene.PointerMove(ToPixels(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            scene.Wheel(ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: scene.TypeText(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) {
                scene.PressBackspace();
            } else if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
                scene.PressBackKey();
            }
            break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window, scene); break;
        case SDL_RENDER_DEVICE_RESET: TexturesLost.Raise(); break;
        case SDL_QUIT: QuitRequested.Raise(); break;
        default: break;
    }
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event, Scene& scene) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: FocusChanged.Raise(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: FocusChanged.Raise(false); break;
        case SDL_WINDOWEVENT_EXPOSED: RepaintNeeded.Raise(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            FitScene(scene);
            RepaintNeeded.Raise();
            break;
        default: break;
    }
}

void SdlWindow::FitScene(Scene& scene) {
    if (const Vec2 size = PixelSize(); size != scene.ScreenSize()) {
        scene.SetScreenSize(size);
        Resized.Raise();
    }
}

void SdlWindow::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) {
        (paused ? Paused : Resumed).Raise();
        RepaintNeeded.Raise();
    }
}

}  // namespace glintfall
