#include "monkey/WayHome.h"

#include "base/Enum.h"
#include "chain/Chain.h"
#include "drive/Board.h"
#include "drive/Screen.h"
#include "engine/Scene.h"
#include "monkey/Session.h"
#include "presentation/level/GameplayScreen.h"

namespace glintfall {
namespace {

constexpr double GlanceSeconds = 0.25;

Button* FindControl(const std::vector<Button*>& controls, std::string_view namePart) {
    const auto found = std::ranges::find_if(
        controls, [&](const Button* control) { return control->Name().starts_with(namePart); });
    return found == controls.end() ? nullptr : *found;
}

/// Null if the best thing to do is to wait.
Button* ChooseWayOut(Session& session, Random& random) {
    constexpr std::string_view WaysOut[] = {"backTo", "close", "cancel", "pause", "thanks", "okay"};

    const std::vector<Button*> controls = ReadyControls(session.Game().GetScene());
    if (const GameplayScreen* const level = FindLevel(session.Game())) {
        // A booster in hand must be put back first, and the question about giving up needs a yes.
        const std::string_view booster = NameOf(ChosenBooster(level->GetContexts().gameState));
        for (const std::string_view name : {booster, std::string_view("submit")}) {
            if (Button* const control = FindControl(controls, name)) {
                return control;
            }
        }
    }
    for (const std::string_view name : WaysOut) {
        if (Button* const control = FindControl(controls, name)) {
            return control;
        }
    }
    const bool isOnAScreen = session.Topmost() == "MapScreen" || session.Topmost() == "GameplayScreen";
    return controls.empty() || isOnAScreen ? nullptr : random.Pick(controls);
}

/// Whether the play button is there and opens something.
bool IsMapAlive(Session& session) {
    Button* const play = FindControl(ReadyControls(session.Game().GetScene()), "playButton");
    if (session.Topmost() != "MapScreen" || !play) {
        return false;
    }
    session.Tap(*play);
    return session.Topmost() != "MapScreen";
}

/// On the bare map, any other popup is one that was forgotten; it would never be freed.
std::string Leftovers(Session& session) {
    Scene& scene = session.Game().GetScene();
    std::string names;
    for (Node* const parent : {&scene.Root().Bind("MenuRoot"), &scene.Backstage()}) {
        for (const Node& child : parent->Children()) {
            if (child.Get<Popup>() && child.Name() != "MapScreen" && child.Name() != "InitialScreen") {
                names += " " + child.Name();
            }
        }
    }
    return names;
}

}  // namespace

void FindWayHome(Session& session, Random& random) {
    constexpr double Patience = 120;

    for (const double end = session.Seconds() + Patience; session.Seconds() < end;) {
        if (Leftovers(session).empty() && IsMapAlive(session)) {
            return;
        }
        if (Button* const control = ChooseWayOut(session, random)) {
            session.Tap(*control);
        }
        session.Wait(GlanceSeconds);
    }
    throw Finding("stuck at {}; open or left behind:{}", session.Topmost(), Leftovers(session));
}

}  // namespace glintfall
