/*
 * Plays through purchases in the running game with scripted taps and waits, then checks the
 * player's state and what is on screen. Boosters and lives are paid for in coins, and ExpectSale
 * tries both sides of their price. Coin packs go through the StoreSheet overlay instead, which a
 * test confirms, ends early or finds absent because the store is down. The remaining tests cover
 * sharing, rewarded ads and the sale's timer. Steps within a test build on the purse, popups and
 * overlay left by the steps before, so their order matters.
 */
#include "app/Factories.h"
#include "support/e2e/DriveTest.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Starts from a player prepared at level 3. Being an Owner lets a test pass itself as the
// subscriber to an event.
struct Shops : DriveTest, Owner {
    Shops() { PrepareLevel(3); }

    AppServices& App() { return Game().App(); }
    Factories& Make() { return Game().Installer().GetFactories(); }

    /// On the map, with the login over.
    void Start() { Run("tap startButton; until MapScreen; wait 0.5"); }
    // Goes straight to navigation, for popups that a test has created and kept a reference to. It
    // returns only once the popup's class name has come up.
    void Show(Popup& popup) {
        App().navigation.ShowPopup(popup, true);
        Run("until " + popup.ClassName());
    }

    /// With no push, whose failure the coins shop would report.
    void SetPurse(int coins) { GetPlayer().GetUserInfo().user.coins = coins; }

    /// Presses the button with one coin too few, comes back from the coins shop, and presses it with exactly
    /// enough. `stock` must grow by `gain`, and only then.
    void ExpectSale(const std::string& button, int price, const std::function<int()>& stock, int gain) {
        const int before = stock();
        // One coin short is the closest failing case: for a price of 80 the purse holds 79, the
        // coins shop comes up, and neither coins nor stock may change.
        SetPurse(price - 1);
        Run("tap " + button + "; until CoinsShopPopup 1");
        EXPECT_EQ(GetPlayer().Coins(), price - 1);
        EXPECT_EQ(stock(), before);

        SetPurse(price);
        // Closing the coins shop has to bring back the popup that sells, because the button is
        // pressed again without opening anything anew. The popup must therefore survive the failed
        // attempt.
        Run("tap closeButton; tap " + button);
        EXPECT_EQ(GetPlayer().Coins(), 0);
        EXPECT_EQ(stock(), before + gain);
    }

    // Works for both kinds of booster, since only the factory and the enum differ. Prices are
    // paired with the packs by position, so they go small, medium, large. For Hammer the medium
    // pack costs 200: 199 coins buy nothing, while 200 leave an empty purse and three more
    // hammers.
    template <class Type>
    void ExpectBoosterPacks(const BoosterShopPopupFactory& shop, Type type, std::array<int, 3> prices) {
        const std::pair<std::string, int> packs[] = {{"small", 1}, {"medium", 3}, {"large", 5}};
        for (size_t i = 0; i < prices.size(); ++i) {
            const auto& [size, count] = packs[i];
            SCOPED_TRACE(fmt::format("{} {}", NameOf(type), size));
            int closings = 0;
            // Declared after the counter and so destroyed before it, as the callback holds the
            // counter by reference.
            Scope listener;
            BoosterShopPopup& popup = shop.Create(type);
            popup.Closed.Subscribe(listener, [&] { ++closings; });
            Show(popup);
            EXPECT_EQ(TextOf(size + "PackText"), std::to_string(prices[i]));

            ExpectSale(size + "PackButton", prices[i], [&] { return GetPlayer().BoosterCount(type); }, count);
            // The popup is still open right after the sale and closes within the next 0.3 seconds,
            // exactly once. A count above zero here would also show that the refused attempt had
            // closed it. Each pack therefore gets a popup of its own.
            EXPECT_EQ(closings, 0);
            Run("wait 0.3");
            EXPECT_EQ(closings, 1);
        }
    }

    /// What a start after a crash at this very moment would find.
    int CoinsOnDisk() {
        // The second session works on a copy, so it cannot disturb the files of the running game.
        // The copy takes the files directly in the folder but not the contents of subfolders. The
        // folder is declared first, so it outlives the device that uses it.
        const TemporaryFolder copy;
        std::filesystem::copy(options.dataFolder, copy.Path());
        TestDevice device(copy.Path() / "settings.db");
        return PlayerSession(device).player.Coins();
    }
};

TEST_F(Shops, EveryBoosterPackCostsExactlyItsPrice) {
    Start();
    ExpectBoosterPacks(Make().boosterShop, BoosterType::Hammer, {100, 200, 300});
    ExpectBoosterPacks(Make().boosterShop, BoosterType::Shark, {200, 400, 600});
    ExpectBoosterPacks(Make().boosterShop, BoosterType::Snake, {200, 400, 600});
    ExpectBoosterPacks(Make().boosterShop, BoosterType::Shuffle, {50, 100, 150});
    ExpectBoosterPacks(Make().levelStartBoosterShop, LevelStartBoosterType::LineDestroyer, {70, 150, 220});
    ExpectBoosterPacks(Make().levelStartBoosterShop, LevelStartBoosterType::Balloon, {50, 100, 150});
}

TEST_F(Shops, LivesAreRefilledForExactlyTheirPriceUnlessTheyAreFull) {
    Start();
    Run("tap livesShopButton");
    // With full lives both buttons answer with a message and leave the shop open for the next one.
    // The 200 coins checked below are the starting purse, untouched.
    for (const std::string button : {"refillAllButton", "addLivesButton"}) {
        Run("tap " + button + "; until GeneralMessagePopup 1");
        EXPECT_EQ(TextOf("message"), Term("lives_already_full"));
        Run("tap okayButton; until LivesShopPopup");
    }
    EXPECT_EQ(GetPlayer().Coins(), 200);
    EXPECT_EQ(TextOf("livesDescription"), Term("life_full"));

    // Below the maximum the description turns into a countdown. It must differ a second later,
    // while the amount stays at 1.
    GetPlayer().SetLives(1);
    Run("wait 1");
    const std::string countdown = TextOf("livesDescription");
    EXPECT_THAT(countdown, StartsWith(Term("next_life")));
    Run("wait 1");
    EXPECT_NE(TextOf("livesDescription"), countdown);
    EXPECT_EQ(TextOf("livesAmount"), "1");

    // From 1 life the refill adds 4, which makes 5.
    ExpectSale("refillAllButton", 80, [&] { return GetPlayer().Lives(); }, 4);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Shops, TheHigherMaximumOfLivesIsSoldInTheShopAndInTheOffer) {
    const auto maxLives = [&] { return GetPlayer().MaxLives(); };
    // With this launch count the start button leads to the offer, so Start(), which waits for the
    // map, is not used here.
    Prepare([](Player& player) { player.SetGameLaunchesCount(4); });
    Run("tap startButton; until LivesOfferPopup");
    ExpectSale("buyButton", 1300, maxLives, 11);
    EXPECT_THAT(Popups(), IsEmpty());

    // Undoes the first purchase, so that the shop can sell the same 11 extra lives again.
    GetPlayer().SetMaxLives(Player::DefaultLivesValue);
    Run("wait 1");
    Run("open LivesShopPopup");
    ExpectSale("buyButton", 1300, maxLives, 11);
    // Unlike the offer, the shop stays open after the sale, but no longer has its buyButton.
    Run("until LivesShopPopup");
    EXPECT_THAT(Popups(), ElementsAre("LivesShopPopup"));
    EXPECT_THAT(Controls(), ElementsAre("closeButton", "refillAllButton", "askFriendButton"));
}

TEST_F(Shops, EveryCoinPackIsOnDiskBeforeTheStoreTakesItAsFinished) {
    const std::tuple<std::string, std::string, int> packs[] = {
        {"CoinsShopPopup", "buyCoinsButtons[0]", 150},
        {"CoinsShopPopup", "buyCoinsButtons[1]", 500},
        {"CoinsShopPopup", "buyCoinsButtons[2]", 1000},
        {"CoinsShopPopup", "buyCoinsButtons[3]", 2000},
        {"CoinsShopPopup", "buyCoinsButtons[4]", 5000},
        {"WelcomeOfferPopup", "smallAmounCoinsButton", 600},
        {"WelcomeOfferPopup", "lagreAmountCoinsButton", 1400},
        {"SalePopup", "buyButton", 1100}};
    Start();
    int stored = 0;
    // Reads the disk at the moment the event fires, so a save that came later would not count.
    // From 200 coins, the first pack must already have left 350 there.
    App().storeService.Purchased.Subscribe(*this, [&](const StoreProduct&) { stored = CoinsOnDisk(); });
    for (const auto& [popup, button, coins] : packs) {
        SCOPED_TRACE(button);
        const int before = GetPlayer().Coins();
        Run(fmt::format("open {}; tap {}; until StoreSheet", popup, button));
        // Opening the sheet alone must not grant the coins.
        EXPECT_EQ(GetPlayer().Coins(), before);

        Run("tap confirmButton; wait 0.3");
        EXPECT_EQ(stored, before + coins);
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(Overlay(), "");
    }
}

TEST_F(Shops, APurchaseThatIsNotConfirmedGrantsNothingAndLeavesTheShopWorking) {
    const std::function<void()> endings[] = {
        [&] { Run("tap cancelButton"); }, [&] { Run("back"); },
        [&] { App().ads.ShowRewardedAd(); },  // takes the sheet's place
    };
    Start();
    // The offer underneath sells packs too, and must keep out of it.
    Run("open SalePopup; open CoinsShopPopup");
    for (const auto& end : endings) {
        Run("tap buyCoinsButtons[1]; until StoreSheet");
        EXPECT_EQ(Overlay(), "StoreSheet");
        end();
        Run("until GeneralMessagePopup 4");
        EXPECT_EQ(TextOf("message"), Term("purchase_failed"));
        EXPECT_EQ(Overlay(), "");
        // One dialog on top of both shops, so the offer underneath has not reported the same
        // failure a second time.
        EXPECT_THAT(Popups(), ElementsAre("SalePopup", "CoinsShopPopup", "GeneralMessagePopup"));
        Run("tap okayButton");
    }
    EXPECT_EQ(GetPlayer().Coins(), 200);
}

TEST_F(Shops, AStoreThatIsDownHasNoPricesAndFailsAtOnce) {
    std::string settings = ReadFile(Resources().Locate("config/services", ".json").value()).value();
    const std::string working = R"("initialize": "Succeed")";
    // If the searched text is not in the file, the replacement throws, so the test cannot go on
    // with a working store by mistake.
    settings.replace(settings.find(working), working.size(), R"("initialize": "Fail")");
    ReplaceAsset("config/services.json", settings);
    Start();

    Run("open CoinsShopPopup; until CoinsShopPopup");
    EXPECT_EQ(TextOf("productPriceTexts[0]"), "");
    Run("tap buyCoinsButtons[0]; until GeneralMessagePopup 1");
    EXPECT_EQ(TextOf("message"), Term("purchase_failed"));
    // The message comes without a StoreSheet having to be answered.
    EXPECT_EQ(Overlay(), "");
    Run("tap okayButton; tap closeButton");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Shops, FailedPushesDuringAPurchaseGiveOneDialogAndAfterItNone) {
    Start();
    Run("open CoinsShopPopup; tap buyCoinsButtons[0]; until StoreSheet");
    // Two failures while the sheet is open must end in a single dialog, shown after the
    // confirmation. The coins are kept all the same: 200 + 150 = 350.
    GetPlayer().OnUpdatePlayerError("down");
    GetPlayer().OnUpdatePlayerError("down");
    Run("tap confirmButton; until GeneralMessagePopup 1");
    EXPECT_EQ(GetPlayer().Coins(), 350);
    EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
    EXPECT_THAT(Popups(), ElementsAre("CoinsShopPopup", "GeneralMessagePopup"));

    Run("tap okayButton; wait 0.25");
    // With the purchase over, the same failure must stay silent.
    GetPlayer().OnUpdatePlayerError("down");
    Run("wait 0.5");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Shops, AFailedShareFromTheCoinsShopLeavesItWorking) {
    Start();
    CoinsShopPopup& shop = Make().coinsShop.Create();
    Show(shop);
    // The outcome is set before the click. The loading overlay must appear at once and be gone a
    // second later, with the message in its place.
    App().socialNetwork.GetScript().share = StandInOutcome::Fail;
    shop.OnFBShareButtonClicked();
    EXPECT_EQ(Overlay(), "LoadingPopup");
    Run("wait 1");
    EXPECT_EQ(Overlay(), "");
    EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
    Run("tap okayButton; tap closeButton");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Shops, OnlyAnAdWatchedToItsEndGivesLives) {
    Start();
    GetPlayer().SetLives(1);
    Run("open LivesShopPopup");
    for (const std::string ending : {"tap closeButton", "back"}) {
        // After 2.8 seconds the ad can still be broken off, which gives nothing and returns to the
        // open shop. Left alone for 3.5 seconds, it pays 2 lives, from 1 to 3, and the shop
        // closes.
        Run("tap addLivesButton; until AdSheet; wait 2.8;" + ending + "; wait 1");
        EXPECT_EQ(GetPlayer().Lives(), 1);
        EXPECT_THAT(Popups(), ElementsAre("LivesShopPopup"));
    }

    Run("tap addLivesButton; until AdSheet; wait 3.5");
    EXPECT_EQ(GetPlayer().Lives(), 3);
    EXPECT_EQ(App().globals.RewardButtonCount(), 9);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Overlay(), "");
}

TEST_F(Shops, AnAdLeavesTheOverlayUnderItAloneAndCannotBeOfferedUntilTheNextIsReady) {
    Start();
    // Set before the ad is shown: that ad can still play, but the load for the one after it fails.
    // The lives shop at the end therefore lacks its addLivesButton.
    App().adService.SetLoadOutcome(StandInOutcome::Fail);
    App().dialogs.ShowBusy();
    App().ads.ShowRewardedAd();
    Run("until AdSheet");
    EXPECT_THAT(Overflow(), IsEmpty());
    Run("tap closeButton");
    // The busy overlay that was up before the ad must be there again once the ad is closed.
    EXPECT_EQ(Overlay(), "LoadingPopup");

    App().dialogs.HideBusy();
    Run("open LivesShopPopup; until LivesShopPopup");
    EXPECT_THAT(Controls(), ElementsAre("closeButton", "refillAllButton", "askFriendButton", "buyButton"));
}

TEST_F(Shops, TheSaleShowsTheWholeHoursLeftAndNeverLessThanNone) {
    Start();
    SalePopup& popup = Make().sale.Create();
    // 330 seconds are 5 minutes and 30 seconds. The text drops the seconds, and the spare half
    // minute keeps it at 5 min while the popup opens. Hours are not turned into days, so 30 stays
    // 30.
    const TimeSpan length = TimeSpan::FromHours(30) + TimeSpan::FromSeconds(330);
    popup.SetProduct({true, GetPlayer().SaleProducts()[2], App().clock.Now() + length});
    Show(popup);
    EXPECT_EQ(TextOf("saleTimerText"), "Ends in 30 h 5 min");
    EXPECT_EQ(TextOf("coinsText"), "2200 coins");
    EXPECT_EQ(TextOf("booster2Text"), "5");

    // 120000 seconds are 33 h 20 min, well past the end of the sale, so an unclamped remainder
    // would be negative. The wait gives the text time to refresh.
    Run("away 120000; wait 1.1");
    EXPECT_EQ(TextOf("saleTimerText"), "Ends in 0 h 0 min");
}

TEST_F(Shops, OnlyTheFirstClosingOfTheCoinsShopStartsTheSale) {
    Start();
    EXPECT_FALSE(GetPlayer().GetGameCurrentSaleProduct().saleProductIsAvailable);
    Run("tap coinsShopButton; tap closeButton; wait 1");
    EXPECT_TRUE(GetPlayer().GetGameCurrentSaleProduct().saleProductIsAvailable);

    // The sale already runs, so a second closing must leave its start time as it is; a new one
    // would prolong the sale.
    const DateTime start = App().globals.GameCurrentSaleProductStartTime();
    Run("tap coinsShopButton; tap closeButton; wait 1");
    EXPECT_EQ(App().globals.GameCurrentSaleProductStartTime(), start);
}

}  // namespace
}  // namespace glintfall
