/*
 * Builds the app and drives it. The constructor sets up the services, then the factories, and
 * shows the first screen. Each frame polls the network before the scene updates, so that answers
 * can take effect at once, and commits the store last, with what the frame has changed. Quitting
 * runs through the destructor.
 */
#include "app/GameInstaller.h"

#include "app/Factories.h"
#include "engine/templates/TemplateLibrary.h"
#include "ui/TemplateBehaviours.h"

namespace glintfall {

GameInstaller::GameInstaller(Host host) : _app(std::make_unique<AppServices>(std::move(host))) {
    // Subscribed before the size is set, so that the first size reaches the globals too.
    _app->scene.Resized.Subscribe(*this, [this] { OnScreenResized(); });
    _app->scene.SetScreenSize(_app->host.screenSize);
    _app->navigation.QuitRequested.Subscribe(*this, [this] { _wantsToQuit = true; });
    // Has to come before InstallBindings, which creates the first screen.
    RegisterTemplateBehaviours(_app->scene.Templates(), _app->globals);
    InstallBindings();
    _app->ads.Init();
}

GameInstaller::~GameInstaller() {
    OnAppQuit();
}

void GameInstaller::RunFrame() {
    _app->server.ShareTime();
    _app->http.Poll();
    _app->scene.Update();
    _app->host.store.Commit();
}

void GameInstaller::OnAppPaused(bool paused) {
    if (paused) {
        _app->notifications.ScheduleReminders();
    }
    _app->playerController.OnApplicationPause(paused);
    _app->host.store.Commit();  // no frame follows until the app resumes
}

void GameInstaller::OnAppFocusChanged(bool hasFocus) {
    _app->scene.SetHasFocus(hasFocus);
    if (hasFocus) {
        _app->notifications.ClearReminders();
    }
}

Scene& GameInstaller::GetScene() {
    return _app->scene;
}

void GameInstaller::InstallBindings() {
    // The factories refer to the services, so _app is declared first and outlives them.
    _factories = std::make_unique<Factories>(*_app);
    ConnectStandInSheets();
    _app->navigation.PushMenuScreen(_factories->initialScreen.Create());
}

void GameInstaller::ConnectStandInSheets() {
    // Serves store and ads alike: a sheet that was completed answers Succeed, otherwise Cancel.
    const auto answerTo = [](auto& service) {
        return Callback<bool>(service, [&service](bool completed) {
            service.Answer(completed ? StandInOutcome::Succeed : StandInOutcome::Cancel);
        });
    };
    _app->storeService.SheetRequested.Subscribe(*this, [this, answerTo](const StoreProduct& product) {
        _app->navigation.ShowSheet(_factories->storeSheet.Create(product, answerTo(_app->storeService)));
    });
    _app->adService.SheetRequested.Subscribe(*this, [this, answerTo](AdFormat) {
        _app->navigation.ShowSheet(
            _factories->adSheet.Create(StandInAds::AdSeconds, answerTo(_app->adService)));
    });
}

void GameInstaller::OnScreenResized() {
    const Vec2 size = _app->scene.ScreenSize();
    _app->globals.SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void GameInstaller::OnAppQuit() {
    // First, because a level that is left this way still costs its life.
    _app->scene.Clear();
    // After Clear, so that the reminders and the store take in the lost life.
    _app->notifications.ScheduleReminders();
    _app->host.store.Flush();
}

}  // namespace glintfall
