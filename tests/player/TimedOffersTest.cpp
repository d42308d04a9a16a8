/*
 * Moves a simulated local clock, forwards and back, around the limits of two offers: the daily
 * bonus and the coins sale. The bonus is tested by direct questions and through its events, which
 * need game time to run. For the sale, asking for the current product is itself what plans the
 * next one, so the order of clock jumps and reads matters in those tests.
 */
#include <set>

#include <gmock/gmock.h>

#include "support/player/PlayerFixture.h"

namespace glintfall {
namespace {

struct TimedOffersTest : testing::Test, PlayerFixture {
    // The clock takes a difference, so a target before the present gives a negative jump.
    void JumpTo(DateTime local) { clock.Jump(local - clock.Now()); }
    void JumpTo(const char* local) { JumpTo(DateTime::ParseIso(local).value()); }
};

TEST_F(TimedOffersTest, TheDailyBonusComesOnceInEachDayThatBeginsAtTen) {
    player.SetCurrentLevel(8);
    // A day runs from ten to ten. A bonus taken at 09:30 belongs to the day before, so another is
    // due at 10:00, half an hour later. One taken at 10:30 is followed by the next at ten, not
    // after 24 hours. In the last case the clock is set back before the collection, which must not
    // give a second bonus.
    const struct {
        const char* collected;
        const char* now;
        bool isAvailable;
        const char* countdown;
    } cases[] = {
        {"2026-03-02T09:30:00", "2026-03-02T09:50:00", false, "0 h 10 min"},
        {"2026-03-02T09:30:00", "2026-03-02T10:00:00", true, "0 h 0 min"},
        {"2026-03-02T10:00:00", "2026-03-03T09:59:00", false, "0 h 1 min"},
        {"2026-03-02T10:30:00", "2026-03-03T10:01:00", true, "23 h 59 min"},
        {"2026-03-02T10:30:00", "2026-02-20T12:00:00", false, "22 h 0 min"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.now);
        JumpTo(each.collected);
        // Records the clock's present time, so the jump to the collection has to come first.
        dailyBonus.SetBonusCollectedTime();
        JumpTo(each.now);
        EXPECT_EQ(dailyBonus.IsDailyBonusAvailable(), each.isAvailable);
        EXPECT_EQ(dailyBonus.GetTimeTextToNextBonus(), each.countdown);
    }
}

TEST_F(TimedOffersTest, TheDailyBonusIsAnnouncedFromLevelEightAlsoToALateListener) {
    player.SetCurrentLevel(7);
    EXPECT_FALSE(dailyBonus.IsDailyBonusAvailable());
    player.SetCurrentLevel(8);
    // Lets the bonus be announced before anyone listens; the late listener must still hear true,
    // and once only.
    RunSeconds(2.5);

    std::vector<bool> changes;
    int countdowns = 0;
    const Scope scope;
    dailyBonus.DailyBonusAvailableChanged.Subscribe(scope, [&](bool now) { changes.push_back(now); });
    dailyBonus.TimeToNextBonusChanged.Subscribe(scope, [&](const std::string&) { ++countdowns; });
    RunSeconds(3);
    dailyBonus.SetBonusCollectedTime();
    RunSeconds(3);

    EXPECT_THAT(changes, testing::ElementsAre(true, false));
    // One countdown a second for six seconds, both while the bonus waits and after it is
    // collected.
    EXPECT_EQ(countdowns, 6);
}

TEST_F(TimedOffersTest, TheFirstSaleStartsAfterADayButEndsCountingFromTheFirstRead) {
    std::set<int64_t> endHours;
    for (int attempt = 0; attempt < 30; ++attempt) {
        // Without a stored product the next read plans a first sale, so each round begins anew.
        store.DeleteKey("GameCurrentSaleProductId");
        const DateTime firstRead = clock.Now();
        const GameCurrentSaleProduct planned = player.GetGameCurrentSaleProduct();
        EXPECT_FALSE(planned.saleProductIsAvailable);
        const int64_t endHour = (planned.endTime - firstRead).TotalHours();
        endHours.insert(endHour);

        JumpTo(firstRead + TimeSpan::FromHours(24));
        EXPECT_FALSE(player.GetGameCurrentSaleProduct().saleProductIsAvailable);
        JumpTo(firstRead + TimeSpan::FromHours(25));
        // The start lies more than 24 hours after the first read while the end is counted from
        // that read, so at hour 25 only a sale ending at hour 36 is open.
        EXPECT_EQ(player.GetGameCurrentSaleProduct().saleProductIsAvailable, endHour == 36);
    }
    EXPECT_THAT(endHours, testing::ElementsAre(12, 24, 36));
}

TEST_F(TimedOffersTest, ASaleIsOpenUpToItsEndAndThenTheNextIsPlanned) {
    // An id that is not in the list is offered as the first product. The product shown between two
    // sales need not be the one planned: a paying player sees coins_sale_2 while coins_sale_3 is
    // stored as next.
    const struct {
        const char* storedId;
        bool hasPurchased;
        const char* offered;
        const char* shownBetween;
        const char* next;
    } cases[] = {{"coins_sale_4", false, "coins_sale_4", "coins_sale_1", "coins_sale_1"},
                 {"withdrawn", true, "coins_sale_1", "coins_sale_2", "coins_sale_3"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.storedId);
        player.SetAdsDisabled(each.hasPurchased);
        const DateTime end = clock.Now() + TimeSpan::FromHours(5);
        // Writing the three settings directly puts a running sale in place without any random
        // planning.
        globals.SetGameCurrentSaleProductId(each.storedId);
        globals.SetGameCurrentSaleProductStartTime(clock.Now());
        globals.SetGameCurrentSaleProductEndTime(end);

        // The end itself still belongs to the sale; one second later it is over.
        JumpTo(end);
        const GameCurrentSaleProduct open = player.GetGameCurrentSaleProduct();
        EXPECT_TRUE(open.saleProductIsAvailable);
        EXPECT_EQ(open.saleProduct.productId, each.offered);
        EXPECT_EQ(open.endTime, end);

        clock.Jump(TimeSpan::FromSeconds(1));
        const GameCurrentSaleProduct over = player.GetGameCurrentSaleProduct();
        EXPECT_FALSE(over.saleProductIsAvailable);
        EXPECT_EQ(over.saleProduct.productId, each.shownBetween);
        EXPECT_EQ(globals.GameCurrentSaleProductId(), each.next);
        const DateTime start = globals.GameCurrentSaleProductStartTime();
        EXPECT_THAT((start - clock.Now()).TotalHours(), testing::AnyOf(12, 24, 36));
        // After a finished sale the new end counts from the new start, unlike for the first sale.
        EXPECT_THAT((globals.GameCurrentSaleProductEndTime() - start).TotalHours(),
                    testing::AnyOf(12, 24, 36));
    }
}

}  // namespace
}  // namespace glintfall
