/*
 * Drives the menu navigation with bare popups and checks it in two ways: the string of events that
 * the popups raise, and the back-to-front picture of the menu layers that Layers draws. Each test
 * starts with a map screen at the bottom and moves time by frames, so that it can look at a slide
 * half-way as well as at its end. Popups are made on the backstage and handed to the navigation,
 * which shows, covers and removes them.
 */
#include "platform/SqliteSettingsStore.h"
#include "player/Globals.h"
#include "support/engine/SceneFixture.h"
#include "support/player/PlayerFixture.h"
#include "ui/AndroidBackButtonController.h"
#include "ui/PopupFactory.h"

namespace glintfall {
namespace {

struct PlainPopup final : Popup {
    using Popup::Traits;
    PlainPopup(Node& node, Traits traits) : Popup(node, traits) {}
    // A popup of the class "level" plays the part of a screen that keeps the back key from closing
    // what lies over it.
    bool LetsBackKeyClosePopups() const override { return ClassName() != "level"; }
};

struct Navigation : SceneFixture {
    Navigation() { navigation.PushMenuScreen(Create("map", {.isMenuScreen = true, .slides = false})); }

    Popup& Create(const std::string& name, PlainPopup::Traits traits = {}) {
        Popup& popup = scene.Backstage().Add(name).Attach<PlainPopup>(traits);
        PopupContext{scene, navigation, sound}.InitControllers(popup);
        // The name is captured by value, since the callbacks outlive this call.
        popup.OnPopupShown.Subscribe(*this, [this, name] { events += name + ":shown "; });
        popup.OnReadyToDestroy.Subscribe(*this, [this, name](Popup&) { events += name + ":gone "; });
        return popup;
    }

    Popup& ShowAndWait(const std::string& name, bool hidePrevPopup = true) {
        Popup& popup = Create(name);
        navigation.ShowPopup(popup, hidePrevPopup);
        // As long as the slide-in, so the popup has been shown by the time this returns.
        RunSeconds(0.3);
        return popup;
    }

    /// Back to front: "(hidden)", "atRight>", and "#" for the shade while it dims.
    std::string Layers() {
        std::string layers;
        for (Node& node : scene.Root().Bind("MenuRoot").Children()) {
            if (node.Name() == "Shade") {
                layers += node.Alpha() > 0 ? "# " : "";
            } else if (!node.IsActive()) {
                layers += "(" + node.Name() + ") ";
            } else {
                // 856 is where a covered popup comes to rest. One still on its way there has
                // another x and reads as a plain name, so let the slides end before comparing.
                layers += node.Name() + (node.LocalPosition().x == 856 ? "> " : " ");
            }
        }
        return layers;
    }

    SqliteSettingsStore store{SqliteSettingsStore::InMemory};
    Globals globals{store, clock};
    RecordingAudioOutput audio;
    SoundController sound{globals, audio};
    MenuNavigationController navigation{scene.Root()};
    AndroidBackButtonController backButton{scene, navigation};
    std::string events;
};

TEST_F(Navigation, APopupSlidesUpInThreeTenthsAndDownInTwo) {
    Popup& popup = Create("a");
    navigation.ShowPopup(popup, true);
    EXPECT_EQ(popup.GetNode().LocalPosition().y, -1140);
    RunFrames(9);
    // Frame 9 of 18: out-cubic leaves (1 - 0.5)^3 = 1/8 of the way to go, which is -142.5.
    EXPECT_NEAR(popup.GetNode().LocalPosition().y, -1140 / 8.0, 0.1);  // out-cubic, half-way
    RunFrames(8);
    EXPECT_EQ(events, "");
    RunFrames(1);
    EXPECT_EQ(events, "a:shown ");

    navigation.HidePopup(false, true);
    EXPECT_FALSE(popup.GetNode().IsInteractable());
    RunFrames(11);
    // The popup stays current for the whole slide down, and is let go in the twelfth frame,
    // together with its gone event.
    EXPECT_EQ(navigation.CurrentPopup(), &popup);
    RunFrames(1);
    EXPECT_EQ(events, "a:shown a:gone ");
    EXPECT_EQ(navigation.CurrentPopup(), nullptr);
    EXPECT_EQ(Layers(), "map ");
}

TEST_F(Navigation, PopupsStackWithTheShadeUnderTheTopOne) {
    ShowAndWait("a");
    ShowAndWait("b");
    // With `hidePrevPopup` false, b stays where it is under the shade instead of moving aside as a
    // did.
    ShowAndWait("c", false);
    EXPECT_EQ(Layers(), "map a> b # c ");

    navigation.HidePopupAndOpen(Create("d"), false);
    RunSeconds(1);
    EXPECT_EQ(Layers(), "map a> b # d ");

    // Both hides come before any frame runs: d goes, then b, and a slides back from the right.
    navigation.HidePopup(true, true);
    navigation.HidePopup(false, true);
    RunSeconds(1);
    EXPECT_EQ(Layers(), "map # a ");
}

TEST_F(Navigation, AHideDuringTheSlideInTakesEffect) {
    // Before the first frame, on the way, and one frame short of the end. None of them may let the
    // shown event through.
    for (const int frames : {0, 5, 17}) {
        navigation.ShowPopup(Create("a"), true);
        RunFrames(frames);
        navigation.HidePopup(false, true);
        RunSeconds(1);
        // Emptied by the exchange, so that each round starts with no events.
        EXPECT_EQ(std::exchange(events, ""), "a:gone ") << frames;
        EXPECT_EQ(Layers(), "map ");
    }
}

// No frame runs between the two popups, so a is covered before it has moved. Its shown event must
// wait until b is gone and its own slide is over.
TEST_F(Navigation, APopupCoveredDuringItsSlideInComesBackAndIsThenShown) {
    navigation.ShowPopup(Create("a"), true);
    ShowAndWait("b");
    navigation.HidePopup(false, true);
    RunSeconds(1);
    EXPECT_EQ(events, "b:shown b:gone a:shown ");
    EXPECT_EQ(Layers(), "map # a ");
    EXPECT_TRUE(navigation.Topmost()->IsAtRest());
}

TEST_F(Navigation, PopupsOfTheMapWaitWhileALevelIsUp) {
    ShowAndWait("a");
    RunFrames(1);
    clock.Jump(TimeSpan::FromHours(-1));  // the calendar has no say in which is older
    Popup& level = Create("level", {.isMenuScreen = true});
    navigation.PushMenuScreen(level);
    EXPECT_FALSE(level.GetNode().IsInteractableInHierarchy());
    RunSeconds(1);
    EXPECT_TRUE(level.GetNode().IsInteractableInHierarchy());

    ShowAndWait("pause");
    EXPECT_EQ(Layers(), "(map) a> level # pause ");
    navigation.HidePopup(false, true);
    RunSeconds(1);
    // Closing the pause popup must not bring a back: it belongs to the map, and returns once the
    // level is popped.
    EXPECT_EQ(Layers(), "(map) a> level ");
    EXPECT_EQ(navigation.Topmost(), &level);

    navigation.PopMenuScreen(false, true);
    navigation.PopMenuScreen(true, true);  // the last screen stays
    RunSeconds(1);
    EXPECT_EQ(Layers(), "map # a ");
}

TEST_F(Navigation, AnOverlayReplacesTheLastAndIsShownAtTheEndOfTheFrame) {
    navigation.ShowOverlay(Create("first", {.slides = false}));
    RunFrames(1);
    navigation.ShowOverlay(Create("second", {.slides = false}));
    EXPECT_EQ(events, "first:shown ");
    RunFrames(1);
    // The replaced overlay raises no gone event, though it has left the layers.
    EXPECT_EQ(events, "first:shown second:shown ");
    EXPECT_EQ(Layers(), "map second ");
}

TEST_F(Navigation, TheBackKeyClosesTheTopmostThingAndLastOfAllQuits) {
    // Assigns instead of appending, so that the string is exactly "quit" whatever came before.
    navigation.QuitRequested.Subscribe(*this, [this] { events = "quit"; });
    ShowAndWait("a");
    navigation.ShowOverlay(Create("overlay", {.slides = false}));
    ShowAndWait("b", false);

    // The layers left after each press: b goes first, then the overlay, then a.
    for (const char* expected : {"map # a overlay ", "map # a ", "map "}) {
        scene.PressBackKey();
        RunSeconds(0.1);
        if (navigation.IsInTransition()) {
            scene.PressBackKey();  // too early for whatever is underneath
        }
        RunSeconds(1);
        EXPECT_EQ(Layers(), expected);
    }
    EXPECT_NE(events, "quit");
    scene.PressBackKey();
    EXPECT_EQ(events, "quit");
}

TEST_F(Navigation, OverALevelTheBackKeyIsLeftToThePopups) {
    navigation.PushMenuScreen(Create("level", {.isMenuScreen = true}));
    RunSeconds(1);
    ShowAndWait("shop");
    scene.PressBackKey();
    RunSeconds(1);
    // The shop is still there, because the level under it refuses the back key.
    EXPECT_EQ(Layers(), "(map) level # shop ");
}

}  // namespace
}  // namespace glintfall
