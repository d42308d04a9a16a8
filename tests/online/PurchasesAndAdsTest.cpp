#include <gmock/gmock.h>

#include "support/base/LogCapture.h"
#include "support/online/OnlineFixture.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using enum StandInOutcome;

class PurchasesAndAdsTest : public testing::Test {
protected:
    PurchasesAndAdsTest() {
        s.LogIn();
        s.Listen(s.iap.OnCoinsPurchasingCompleted, "coins");
        s.Listen(s.iap.OnSalePurchasingCompleted, "sale");
        s.Listen(s.iap.ErrorPurchasing, "error");
        s.Listen(s.iap.UpdatePlayerError, "push failed");
        s.Listen(s.ads.OnRewardedAdsFinished, "reward");
        s.Listen(s.ads.AdsResultReceived, "interstitial closed");
    }

    void OpenTheStore() {
        s.shop.SheetRequested.Subscribe(s, [this](const StoreProduct&) { s.shop.Answer(answer); });
        s.iap.Init();
        s.Settle();
    }

    auto SaleWindow() const {
        return std::pair(s.globals.GameCurrentSaleProductStartTime(),
                         s.globals.GameCurrentSaleProductEndTime());
    }

    LogCapture log;
    LoopbackServer server;
    OnlineFixture s{server.Url()};
    StandInOutcome answer = Succeed;
};

TEST_F(PurchasesAndAdsTest, EveryPackOfTheCatalogueHasAPriceOnceTheStoreIsUp) {
    s.iap.BuyCoins(IAPProductType::RegCoins02);
    EXPECT_THAT(s.heard, ElementsAre("error"));
    EXPECT_EQ(s.player.IapProducts()[0].price, "");

    OpenTheStore();
    EXPECT_EQ(s.player.IapProducts()[0].price, "$1.99");
    EXPECT_THAT(s.player.IapProducts(), Each(Field(&IAPProduct::price, Not(IsEmpty()))));
    EXPECT_THAT(s.player.SaleProducts(), Each(Field(&SaleProduct::price, Not(IsEmpty()))));
}

TEST_F(PurchasesAndAdsTest, APurchaseThatIsNotConfirmedGrantsNothing) {
    OpenTheStore();
    for (const StandInOutcome outcome : {Cancel, Fail}) {
        answer = outcome;
        s.iap.BuySaleProduct(IAPProductType::SaleCoins1);
        EXPECT_THAT(s.Outcomes(), ElementsAre("error"));
    }
    s.shop.Answer(Succeed);
    s.shop.SheetRequested.Unsubscribe(s);
    s.iap.BuyCoins(IAPProductType::RegCoins02);
    EXPECT_THAT(s.Outcomes(), ElementsAre("error")) << "no sheet to show";
    EXPECT_EQ(std::tuple(s.player.Coins(), s.player.AdsDisabled()), std::tuple(200, false));
}

TEST_F(PurchasesAndAdsTest, CoinPacksLeaveARunningSaleWindowWhereItIs) {
    s.globals.SetGameCurrentSaleProductId("coins_sale_1");
    s.globals.SetGameCurrentSaleProductStartTime(s.clock.Now() - TimeSpan::FromHours(1));
    s.globals.SetGameCurrentSaleProductEndTime(s.clock.Now() + TimeSpan::FromHours(1));
    const auto window = SaleWindow();
    OpenTheStore();

    s.iap.BuyCoins(IAPProductType::RegCoins02);
    EXPECT_THAT(s.Outcomes(), ElementsAre("coins"));
    EXPECT_EQ(std::tuple(s.player.Coins(), s.player.AdsDisabled()), std::tuple(350, true));
    EXPECT_EQ(s.globals.GameCurrentSaleProductId(), "coins_sale_1");

    s.iap.BuyCoins(IAPProductType::RegCoins05);
    s.Settle();
    EXPECT_THAT(s.globals.GameCurrentSaleProductId(), AnyOf("coins_sale_3", "coins_sale_4"));
    EXPECT_EQ(SaleWindow(), window);
}

TEST_F(PurchasesAndAdsTest, ASalePackIsGrantedEvenWhenTheServerIsDown) {
    OpenTheStore();
    s.http.Hold("updateUser");
    s.iap.BuySaleProduct(IAPProductType::SaleCoins2);
    s.Settle();
    s.http.AnswerHeld({.error = "down"});
    s.http.AnswerHeld({.error = "down"});

    EXPECT_THAT(s.Outcomes(), ElementsAre("sale", "push failed"));
    const UserData stored = UserInfo::CreateFromJson(s.globals.UserInfo()).user;
    const ExtraData& extra = stored.extraData[0];
    EXPECT_EQ(std::tuple(stored.coins, extra.hammer, extra.shark, extra.snake, extra.shuffle),
              std::tuple(1300, 8, 8, 8, 5));
    EXPECT_GT(SaleWindow().first, s.clock.Now() + TimeSpan::FromHours(11));
    EXPECT_THAT(ReadFile(s.folder.Path() / "analytics.jsonl").value(),
                testing::EndsWith(
                    R"("currency":"USD","amount":4,"itemType":"sale","itemId":"coins_sale_2","cartType":"1"})"
                    "\n"));
}

TEST_F(PurchasesAndAdsTest, OnlyAWatchedAdEarnsTheRewardAndAnotherIsAlwaysLoaded) {
    s.adNetwork.SheetRequested.Subscribe(s, [this](AdFormat) { s.adNetwork.Answer(answer); });
    s.ads.Init();
    s.Settle();
    for (const StandInOutcome outcome : {Cancel, Fail, Succeed}) {
        answer = outcome;
        s.ads.ShowRewardedAd();
        s.ads.ShowRewardedAd();
        EXPECT_EQ(s.Outcomes(), std::vector<std::string>(outcome == Succeed ? 1 : 0, "reward"));
        EXPECT_TRUE(s.ads.isRewardedAdsReady());
    }
    s.ads.ShowAds();
    EXPECT_THAT(s.Outcomes(), ElementsAre("interstitial closed"));
}

TEST_F(PurchasesAndAdsTest, AFailedLoadIsTriedAgainAfterThreeSecondsAndBuyersGetNoInterstitial) {
    s.player.SetAdsDisabled(true);
    s.adNetwork.SetLoadOutcome(Fail);
    s.ads.Init();
    s.Run(3.5);
    s.adNetwork.SetLoadOutcome(Succeed);
    s.Run(2.4);
    EXPECT_FALSE(s.ads.isRewardedAdsReady());
    s.Run(0.3);
    EXPECT_TRUE(s.ads.isRewardedAdsReady());
    EXPECT_FALSE(s.ads.isAdsReady());
}

}  // namespace
}  // namespace glintfall
