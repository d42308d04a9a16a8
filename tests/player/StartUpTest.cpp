/*
 * Starts the game on a simulated device whose store outlives each session, and checks what a start
 * reads, migrates, repairs and writes. A test first puts values in the store, then either builds a
 * `PlayerSession`, which stands for one run of the game, or calls `Load` for the profile step
 * alone. What is held in memory and what is stored are checked apart, because a start can leave
 * them different.
 */
#include <gmock/gmock.h>

#include "player/InitPlayerData.h"
#include "support/base/LogCapture.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {
namespace {

using testing::Each;

// Builds on the device, not on a ready player, because the store has to be prepared before a
// session starts.
struct StartUpTest : testing::Test, TestDevice {
    ExtraData Load(const char* extraData, int level = 1) {
        // Doubled braces are fmt's way to write one. Level 37 with "{}" gives
        // {"user":{"currentLevel":37,"extraData":[{}]}}.
        globals.SetUserInfo(
            fmt::format(R"({{"user":{{"currentLevel":{},"extraData":[{}]}}}})", level, extraData));
        return InitPlayerData::InitUserData(globals).user.extraData[0];
    }
};

TEST_F(StartUpTest, AFirstStartWritesTheMarkersButNeitherRecord) {
    const PlayerSession session(*this);
    EXPECT_EQ(session.player.Coins(), 200);
    EXPECT_EQ(session.player.Lives(), 5);
    EXPECT_EQ(session.player.CurrentLevel(), 1);
    EXPECT_THAT(session.player.GetLockersData(), Each(true));

    const std::pair<const char*, int> markers[] = {{"NextBucketsChest", 20},      {"NextLevelChest", 10},
                                                   {"boosterVersion", 4},         {"challengesVersion", 3},
                                                   {"currentBucketsForChest", 0}, {"BucketsChestActive", 0},
                                                   {"LevelChestActive", 0}};
    for (const auto& [key, value] : markers) {
        // The fallback of -1 tells a marker stored as 0 from one that was never written.
        EXPECT_EQ(store.GetInt(key, -1), value) << key;
    }
    EXPECT_FALSE(store.HasKey("localData"));
    EXPECT_FALSE(store.HasKey("userInfo"));
}

TEST_F(StartUpTest, StoredLivesBelowZeroCountAsNone) {
    // A negative count becomes 0 and not the default of five; the second value is the lowest
    // 32-bit integer.
    for (const std::string lives : {"-1", "-2147483648"}) {
        store.SetString("localData", R"({"Lives":)" + lives + "}");
        EXPECT_EQ(PlayerSession(*this).player.Lives(), 0) << lives;
    }
}

TEST_F(StartUpTest, AnUpToDateProfileLoadsUnchanged) {
    PlayerSession first(*this);
    // Set straight on the record, so it reaches the store only when a later call saves the whole
    // profile. The first session is still alive when the second starts, so nothing may wait for
    // its end to be saved.
    first.player.GetUserInfo().token.Token = "secret";
    first.player.SetBoosterHammerCount(40);
    first.player.UpdateLevelData(1, 900, 3);
    first.player.GetBucketsChestController().addBuckets(3);

    PlayerSession second(*this);
    EXPECT_EQ(second.player.GetUserInfo(), first.player.GetUserInfo());
    EXPECT_EQ(second.player.GetBucketsChestController().getCurrentBuckets(), 3);
}

TEST_F(StartUpTest, TheBoosterMigrationStoresFivesAndCarriesOlderStocksOverInMemory) {
    store.SetInt("boosterVersion", 3);
    const ExtraData extra = Load(R"({"handpaint":12,"rainbow":4,"scraper":6,"hammer":40})");
    // Handpaint's 12 comes back as snake and scraper's 6 as hammer, in place of the stored 40.
    // Rainbow's 4 lies below five, and shark gets 5.
    EXPECT_EQ(std::tie(extra.snake, extra.shark, extra.hammer), std::tuple(12, 5, 6));

    // Read from the store, not from the returned entry: there the six boosters stand at five,
    // without the stocks carried over.
    const ExtraData x = UserInfo::CreateFromJson(globals.UserInfo()).user.extraData[0];
    EXPECT_THAT((std::array{x.snake, x.shark, x.hammer, x.shuffle, x.linedestroyer, x.balloon}), Each(5));
    EXPECT_EQ(store.GetInt("boosterVersion"), 4);
}

TEST_F(StartUpTest, AProfileOlderThanTheChestsGetsTheNextOne) {
    // The next chest is the first multiple of ten above the level, so 40 gives 50 and not 40.
    for (const auto& [level, chestLevel] : {std::pair{1, 10}, {37, 40}, {40, 50}}) {
        // The missing key marks the profile as older. It is deleted in each round because `Load`
        // writes it again.
        store.DeleteKey("NextBucketsChest");
        store.SetInt("LevelChestActive", 1);
        Load("{}", level);
        EXPECT_EQ(store.GetInt("NextLevelChest"), chestLevel);
        EXPECT_EQ(store.GetInt("NextBucketsChest"), 20);
        EXPECT_EQ(store.GetInt("LevelChestActive"), 0);
    }
}

TEST_F(StartUpTest, MissingChallengesAreSuppliedAndAStrayIdIsClamped) {
    EXPECT_EQ(Load("{}").challenges, StartChallenges());
    EXPECT_EQ(Load("{}").currentChallenge, CurrentChallengeData());
    // The id is used as an index, so -3 becomes 0, and 7 with two challenges becomes 1, the last
    // one.
    EXPECT_EQ(Load(R"({"currentChallenge":{"currentChallengeId":-3}})").currentChallenge->currentChallengeId,
              0);
    EXPECT_EQ(Load(R"({"challenges":[{},{}],"currentChallenge":{"currentChallengeId":7}})")
                  .currentChallenge->currentChallengeId,
              1);
}

TEST_F(StartUpTest, ADamagedRecordIsKeptAsideAndReplacedAndTheTokenStays) {
    globals.SetGlintfallToken("secret");
    // These cover text that is cut off, a wrong outer type, a missing or null extraData entry, and
    // members of the wrong type. The coins value 4294967296 is 2 to the power 32, which would turn
    // into 0 if it were cut to 32 bits.
    const std::pair<std::string, const char*> cases[] = {
        {"userInfo", R"({"token":{"Token":"secret)"},
        {"userInfo", "{}"},
        {"userInfo", "[]"},
        {"userInfo", R"({"user":{"extraData":[]}})"},
        {"userInfo", R"({"user":{"extraData":[null]}})"},
        {"userInfo", R"({"user":{"coins":"many","extraData":[{}]}})"},
        {"userInfo", R"({"user":{"coins":4294967296,"extraData":[{}]}})"},
        {"localData", "null"},
        {"localData", R"({"Lives":true})"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        const LogCapture log;
        store.SetString(key, text);
        const PlayerSession session(*this);

        EXPECT_EQ(session.player.Coins(), 200);
        EXPECT_EQ(session.player.Lives(), 5);
        EXPECT_EQ(store.GetString(key + ".damaged"), text);
        EXPECT_EQ(globals.GlintfallToken(), "secret");
        // A single warning also shows that the record damaged in an earlier round was replaced,
        // since it would otherwise be reported again.
        EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 1U);
        // The first damaged text contains the token, so the warning must not quote the record.
        EXPECT_FALSE(log.Contains("secret"));
    }
}

}  // namespace
}  // namespace glintfall
