// The composition root: builds the whole app, runs its frames, and hears of pause, focus and quit.
#pragma once

#include <memory>

#include "app/Host.h"
#include "base/Event.h"

namespace glintfall {

struct AppServices;
struct Factories;
class Scene;

class GameInstaller : public Owner {
public:
    /// Shows the first screen. Throws if the app cannot start.
    explicit GameInstaller(Host host);
    /// The app's quit: the screens are disposed of, and all is stored.
    ~GameInstaller();

    /// Once the clock has moved and the scene has had its input: everything but the drawing.
    void RunFrame();

    void OnAppPaused(bool paused);
    void OnAppFocusChanged(bool hasFocus);

    /// Whether the player has asked to leave, with the back key on the map or the start screen.
    bool WantsToQuit() const { return _wantsToQuit; }

    Scene& GetScene();
    AppServices& Services() { return *_app; }
    Factories& GetFactories() { return *_factories; }

private:
    void InstallBindings();
    void ConnectStandInSheets();
    void OnScreenResized();
    void OnAppQuit();

    std::unique_ptr<AppServices> _app;
    std::unique_ptr<Factories> _factories;
    bool _wantsToQuit = false;
};

}  // namespace glintfall
