/*
 * Tests the map screen: how it is reached, what its labels, chests and backgrounds show, and which
 * popups its buttons open. A test prepares the stored player first, goes to the map, then changes
 * the live player through GetPlayer. Some changes are picked up after a short wait; for others the
 * test calls the map's own handlers, such as CameBackFromGameScreen or OnUncovered, before it
 * looks at the nodes.
 */
#include "app/Factories.h"
#include "app/MainMenu.h"
#include "support/e2e/DriveTest.h"

namespace glintfall {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct Map : DriveTest {
    // Relies on GoToMap giving back the open map when called again, since tests use Part several
    // times on one map.
    Node& Part(std::string_view name) { return GoToMap().GetNode().Bind(name); }
    // The cast to a reference throws if the node is no Image, so a wrong node fails the test.
    std::string_view Background() { return dynamic_cast<Image&>(Part("background")).SpriteName(); }
};

TEST_F(Map, TheStartButtonComesAfterTheIntroAndOpensOneMapHoweverOftenItIsPressed) {
    PrepareLevel(3);
    Run("wait 1.2");
    EXPECT_THAT(Controls(), IsEmpty());

    Run("tap startButton");
    Scene& scene = Game().GetScene();
    // Three more presses follow the first tap, one frame apart, and go straight to the scene. The
    // pixel is worked out anew for each, so it follows the button if that moves.
    for (int press = 0; press < 3; ++press) {
        const Vec2 pixel = scene.ToScreen(scene.Root().Bind("startButton").WorldPosition());
        scene.PointerDown(pixel);
        scene.PointerUp(pixel);
        Run("frames 1");
    }
    Run("until MapScreen; wait 1");
    EXPECT_EQ(GetPlayer().GameLaunchesCount(), 11);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Game().SoundsPlayed(), Contains("sound/MapMusic"));

    Run("back");
    EXPECT_TRUE(Game().HasQuit());
}

TEST_F(Map, TheMainMenuGoesOnToAStartScreen) {
    GoToMap();
    const PopupFactory<MainMenu> factory{
        Game().App().popups, "MainMenu", {Game().Installer().GetFactories().initialScreen}};
    // Nothing is tapped after this, so the menu has to go on to InitialScreen by itself.
    Game().App().navigation.PushMenuScreen(factory.Create());
    Run("until InitialScreen 1");
}

TEST_F(Map, TheMissionPopupLightsUpWithEachPageOfTheIntro) {
    Run("open MissionInfoPopup; until MissionInfoPopup");
    auto& popup = dynamic_cast<MissionInfoPopup&>(*Game().App().navigation.GetCurrentPopup());
    // Pages 1 to 5 must light the glow. Closing goes through the same rule, page > 0, so its own
    // value decides whether the glow has to be dark.
    for (const int page : {1, 2, 3, 4, 5, IntroLayoutPopup::Closing}) {
        popup.OnIntroPopupStateChanged(page);
        Run("frames 2");
        EXPECT_EQ(popup.GetNode().Bind("introGlow").Alpha() > 0, page > 0) << page;
    }
}

TEST_F(Map, TheFifthLaunchOffersMoreLivesToThoseWhoLackThem) {
    PrepareLevel(3);
    // Stored before the start button is tapped, so that this start is the fifth.
    Prepare([](Player& player) { player.SetGameLaunchesCount(4); });
    Run("tap startButton; until LivesOfferPopup 2");
    Quit();

    // The count goes back to 4, so both halves begin alike and differ only in the raised maximum
    // of lives.
    Prepare([](Player& player) {
        player.SetGameLaunchesCount(4);
        player.IncreaseMaxLives();
    });
    Run("tap startButton; wait 2");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Map, MoreLivesArePaidForOnceWhenTheOfferOpensOverTheLivesShop) {
    PrepareLevel(3);
    Prepare([](Player& player) {
        player.SetGameLaunchesCount(4);
        player.SetCoins(3000);
    });
    // The lives shop is opened before the offer arrives and so lies beneath it. After the purchase
    // in the offer, buyButton is tapped again in the shop. One payment of 1300 takes 3000 coins to
    // 1700; a second would leave 400.
    Run("tap startButton; tap livesShopButton; until LivesOfferPopup; tap buyButton");
    Run("until LivesShopPopup; tap buyButton; wait 1");
    EXPECT_EQ(GetPlayer().Coins(), 1700);
    EXPECT_THAT(Controls(), testing::Not(testing::Contains("buyButton")));
}

TEST_F(Map, TheHudFollowsThePlayer) {
    PrepareLevel(7);
    GoToMap();
    EXPECT_EQ(TextOf("bucketsLabel"), "6/888 Buckets");
    EXPECT_EQ(TextOf("fullLivesText"), "Full");
    EXPECT_EQ(TextOf("timeToNextLifeText"), "<none>");
    EXPECT_THAT(Controls(), Not(Contains("dailyBonusButton")));

    GetPlayer().SetLives(2);
    GetPlayer().SetCoins(123456);
    // The player starts this test with 6 buckets, and the 3 recorded here for level 7 make the 9
    // expected below.
    GetPlayer().UpdateLevelData(7, 5000, 3);
    GetPlayer().SetCurrentLevel(8);
    // A number without a picture of its own, which has to show as avatar_0.
    GetPlayer().SetAvatar(999);
    Run("wait 1.5");
    EXPECT_EQ(TextOf("livesLabel"), "2");
    EXPECT_EQ(TextOf("fullLivesText"), "<none>");
    // The rest of the countdown depends on the moment of reading, so only its start is compared.
    EXPECT_THAT(TextOf("timeToNextLifeText"), testing::StartsWith("19"));
    EXPECT_EQ(TextOf("coinsLabel"), "123456");
    EXPECT_EQ(TextOf("bucketsLabel"), "9/888 Buckets");
    EXPECT_EQ(TextOf("currentLevelText"), "Level 8");
    EXPECT_EQ(dynamic_cast<Image&>(Part("presetAvatarImage")).SpriteName(), "avatars/avatar_0");
    EXPECT_THAT(Controls(), Contains("dailyBonusButton"));
    EXPECT_THAT(Overflow(), IsEmpty());
}

TEST_F(Map, AChestShowsItsProgressUntilItIsReady) {
    PrepareLevel(19);
    MapScreen& map = GoToMap();
    GetPlayer().GetBucketsChestController().addBuckets(19);
    // The buckets were added to the controller directly, so the test tells the map itself.
    map.OnBucketsChestValueChanged();
    EXPECT_EQ(TextOf("bucketsChestValue"), "19/20");
    EXPECT_EQ(TextOf("levelChestValue"), "Level 20");

    GetPlayer().GetBucketsChestController().addBuckets(1);
    GetPlayer().SetCurrentLevel(20);
    GetPlayer().GetLevelChestController().isCurrentLevelChestCompleted();
    map.OnUncovered();
    for (const std::string chest : {"bucketsChest", "levelChest"}) {
        EXPECT_EQ(TextOf(chest + "Open"), "Open!");
        EXPECT_EQ(TextOf(chest + "Value"), "<none>");
        EXPECT_TRUE(Part(chest + "Particles").IsActive());
    }
    Run("tap coinsShopButton");
    // The coins shop now covers the map, and the particles have to be off while it does.
    EXPECT_FALSE(Part("levelChestParticles").IsActive());
}

TEST_F(Map, EachEraHasItsBackgroundAndItsScrollShowsTheSameLand) {
    MapScreen& map = GoToMap();
    // The pairs sit on the borders: level 20 still belongs to era 1 and 21 opens era 2, 50 and 51
    // part eras 2 and 3, and 300 and 301 part eras 8 and 9.
    const std::pair<int, int> eras[] = {{20, 1}, {21, 2}, {50, 2}, {51, 3}, {300, 8}, {301, 9}};
    for (const auto& [level, era] : eras) {
        GetPlayer().SetCurrentLevel(level);
        map.CameBackFromGameScreen();
        EXPECT_EQ(Background(), fmt::format("backgrounds/era_{}", era));
        if (era > 1) {
            // The scroll is created from the level, not from the era, so map and scroll must each
            // place the level in the same era.
            Node& scroll = Game().Installer().GetFactories().eraScroll.Create(level).GetNode();
            EXPECT_EQ(scroll.Bind<Image>("eraImage").SpriteName(), fmt::format("scrolls/era_{}", era));
        }
    }
}

TEST_F(Map, EveryLevelPastTheLastGivesTheMaxLevelMessage) {
    GoToMap();
    // Two neighbouring levels and one far beyond them have to give the same message.
    for (const int level : {321, 322, 5000}) {
        GetPlayer().SetCurrentLevel(level);
        Run("tap playButton; until GeneralMessagePopup");
        EXPECT_EQ(TextOf("message"), Term("too_fast_for_us")) << level;
        Run("tap okayButton; until MapScreen");
    }
}

TEST_F(Map, TheMapOfLevelButtonsOpensLevelsUpToAClosedLocker) {
    PrepareLevel(21);
    GoToMap();
    GetPlayer().SetLocker(2, false);
    Run("open LevelButtonsController; until LevelButtonsController");
    // The indices start at 0: levelButtons[19] is level 20, the last one before the closed locker,
    // and levelButtons[20] is level 21 behind it.
    EXPECT_THAT(Controls(), testing::IsSupersetOf({"levelButtons[19]", "locker"}));
    EXPECT_THAT(Controls(), Not(Contains("levelButtons[20]")));
    Run("tap locker; until LockerPopup; back; until LevelButtonsController");

    // The locker opens while the screen is showing, so the buttons must change without the screen
    // being opened again.
    GetPlayer().SetLocker(2, true);
    EXPECT_THAT(Controls(), Not(Contains("locker")));
    Run("tap levelButtons[20]; until MissionInfoPopup");
    EXPECT_EQ(TextOf("levelNumberText"), "Level 21");
}

}  // namespace
}  // namespace glintfall
