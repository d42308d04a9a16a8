/*
 * Checks that a player's profile keeps its meaning, and its exact text, in two shapes: the form in
 * the local store, and the server's form, where extraData and levelData are JSON packed into text.
 * `StoredProfile` is the yardstick for both: it is parsed into `profile`, compared with what gets
 * saved, and rewritten by `ServerUser` into replies with one member changed. Those replies then
 * show which gaps throw, which read as empty, and which are filled from the profile in the store.
 */
#include <gmock/gmock.h>

#include "player/records/ServerReplies.h"
#include "player/records/ServerRequests.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {
namespace {

/// Every count differs, so that two swapped fields show.
constexpr const char* StoredProfile =
    R"({"user":{"avatar":1,"coins":2,"createdAt":null,"currentLevel":3,"extraData":[{"locker1":true,)"
    R"("locker2":true,"locker3":true,"locker4":true,"locker5":true,"locker6":true,"locker7":true,)"
    R"("locker8":true,"scraper":11,"snake":12,"shark":13,"hammer":14,"shuffle":15,"handpaint":16,)"
    R"("rainbow":17,"linedestroyer":18,"balloon":19,"buckets":20,"unlimitedMultiplayer":false,)"
    R"("hasExtraLifes":true,"adsDisabled":false,"challenges":[{"active":1,"collected":0,"destroyRed":null,)"
    R"("destroyYellow":null,"destroyGreen":850,"boosterUsed":null,"done":0,"level":46,"moves":5,)"
    R"("movesLevel":41,"vsPlayed":3}],"currentChallenge":{"currentBoosterUsed":21,"currentChallengeId":0,)"
    R"("currentGreen":22,"currentMovesLevel":23,"currentPurple":24,"currentRed":25,"currentVsPlayed":26,)"
    R"("currentYellow":27}}],"facebookId":null,"fbImageUrl":null,"fbName":null,"gamesPlayedCount":4,)"
    R"("gamesWonCount":5,"id":6,"language":null,"level":"Novice","levelData":[{"maxPoints":900,"buckets":2,)"
    R"("level":1,"attempt":7}],"levelRefer":8,"score":9,"topLevel":"Master","topLevelRefer":10,)"
    R"("updatedAt":null,"userUpdatedAt":"2026-03-02T12:00:00","username":"Zoë"},"token":{"Token":null}})";

// Compared byte for byte with the pushed body, so the order of members counts here and differs
// from the stored one. The two challenge members are texts inside a text, and a challenge's null
// members are left out.
constexpr const char* ServerExtraData =
    R"([{"locker1":true,"locker2":true,"locker3":true,"locker4":true,"locker5":true,"locker6":true,)"
    R"("locker7":true,"locker8":true,"scraper":11,"handpaint":16,"balloon":19,"linedestroyer":18,"snake":12,)"
    R"("shuffle":15,"shark":13,"hammer":14,"rainbow":17,"buckets":20,"unlimitedMultiplayer":false,)"
    R"("hasExtraLifes":true,"adsDisabled":false,"currentChallenge":"{\"currentBoosterUsed\":21,)"
    R"(\"currentChallengeId\":0,\"currentGreen\":22,\"currentMovesLevel\":23,\"currentPurple\":24,)"
    R"(\"currentRed\":25,\"currentVsPlayed\":26,\"currentYellow\":27}","challenges":"[{\"active\":1,)"
    R"(\"collected\":0,\"destroyGreen\":850,\"done\":0,\"level\":46,\"moves\":5,\"movesLevel\":41,)"
    R"(\"vsPlayed\":3}]"}])";
constexpr const char* ServerLevelData = R"([{"maxPoints":900,"buckets":2,"level":1,"attempt":7}])";

/// The server's form of `StoredProfile`, with one member replaced, or left out for an empty value.
Json ServerUser(std::string_view changedKey = "", const JsonValue& changedValue = JsonValue::Raw("")) {
    // Walks the stored user's members in order, so a reply differs from the profile only where a
    // test asks. The changed key is tested first, which lets a test replace extraData and
    // levelData too. A raw value without text drops the member, whereas a null or an empty JSON
    // text stays in.
    JsonObject user;
    for (const auto& [key, stored] : Json::Parse(StoredProfile, "stored")["user"].Members()) {
        const JsonValue value = key == changedKey    ? changedValue
                                : key == "extraData" ? ServerExtraData
                                : key == "levelData" ? ServerLevelData
                                                     : JsonValue::Raw(stored.Dump());
        if (!value.Text().empty()) {
            user.Add(key, value);
        }
    }
    return Json::Parse(user.Text(), "user");
}

struct RecordsTest : testing::Test, PlayerFixture {
    UserInfo profile = UserInfo::CreateFromJson(StoredProfile);
};

TEST_F(RecordsTest, TheStoredFormsAreExactToTheByte) {
    // A date that cannot be read counts as the default time. Saving then stamps the record with
    // the clock's time, and that is why the text matches `StoredProfile` again: the fixture's
    // clock stands at noon on 2 March 2026.
    profile.user.userUpdatedAt = "long ago";
    EXPECT_EQ(profile.user.LastSaved(clock), DateTime());
    profile.SaveToString(globals);
    EXPECT_EQ(store.GetString("userInfo"), StoredProfile);
    EXPECT_EQ(profile.user.LastSaved(clock), clock.Now());

    player.SaveData();
    EXPECT_EQ(store.GetString("localData"),
              R"({"Lives":5,"MusicOn":true,"SoundOn":true,"AnalyticUserId":"device_","SaleItems":[)"
              R"({"Booster":1,"Coins":600,"ProductId":"coins_sale_1"},)"
              R"({"Booster":3,"Coins":1100,"ProductId":"coins_sale_2"},)"
              R"({"Booster":5,"Coins":2200,"ProductId":"coins_sale_3"},)"
              R"({"Booster":12,"Coins":4400,"ProductId":"coins_sale_4"},)"
              R"({"Booster":25,"Coins":8800,"ProductId":"coins_sale_5"}]})");
}

TEST_F(RecordsTest, ThePushedBodyHoldsJsonInsideTexts) {
    // JsonValue quotes and escapes the packed arrays once more, as the body needs. Names and ids
    // that are null in the profile go out as empty texts, and the counts of games, the score and
    // the id are not sent.
    EXPECT_EQ(UpdateUserData::From(profile.user).SaveToString(),
              R"({"avatar":1,"coins":2,"currentLevel":3,"extraData":)" + JsonValue(ServerExtraData).Text() +
                  R"(,"levelData":)" + JsonValue(ServerLevelData).Text() +
                  R"(,"username":"Zoë","facebookId":"","fbImageUrl":"","fbName":""})");
}

TEST_F(RecordsTest, TheServersFormReadsBackAsTheSameProfile) {
    // Equality here also shows that neither the order of members nor a challenge's missing nulls
    // matter when reading.
    EXPECT_EQ(UserData::CreateFromJSON(ServerUser(), globals), profile.user);

    // A friend may lack coins, which a full user may not. The count of games won arrives as the
    // number 5 and is kept as text.
    const FriendData friendData = FriendData::CreateFromJson(ServerUser("coins"), globals);
    EXPECT_EQ(friendData.gamesWonCount, "5");
    EXPECT_EQ(friendData.levelData, profile.user.levelData);
    EXPECT_EQ(friendData.ExtraData, profile.user.extraData[0]);
}

TEST_F(RecordsTest, AnAccountNeverPushedToReadsAsEmptyAndCanBePushed) {
    // An empty text and a null both mean that nothing was saved yet. The user still gets one
    // extraData entry, so code that reads index 0 keeps working.
    for (const JsonValue& nothing : {JsonValue(""), JsonValue(nullptr)}) {
        EXPECT_TRUE(UserData::CreateFromJSON(ServerUser("levelData", nothing), globals).levelData.empty());
        const UserData user = UserData::CreateFromJSON(ServerUser("extraData", nothing), globals);
        EXPECT_TRUE(user.extraData[0].IsEmpty());

        // Pushing such a user fills in the starting challenges, again as a text within the pushed
        // array.
        const Json pushed = Json::Parse(user.ConvertExtraDataArrayToString(), "pushed").Items().at(0);
        EXPECT_EQ(pushed["challenges"].AsString(), WriteRecords(StartChallenges()).Text());
    }
}

TEST_F(RecordsTest, BoostersThatAnOlderBuildDidNotSendComeFromTheStoredProfile) {
    const Json older =
        Json::Parse(R"({"locker3":false,"linedestroyer":9,"snake":1,"scraper":0,"handpaint":0,)"
                    R"("rainbow":0,"buckets":0,"unlimitedMultiplayer":false})",
                    "older");
    // Linedestroyer is sent as 9 yet is taken from the stored profile along with the four boosters
    // that are absent, while snake keeps the 1 it came with. Before the profile is saved, the
    // borrowed stocks read as zero.
    const auto stocks = [&] {
        const ExtraData x = ExtraData::CreateFromJSON(older, globals);
        return std::array{x.snake, x.shark, x.hammer, x.shuffle, x.linedestroyer, x.balloon};
    };
    EXPECT_THAT(stocks(), testing::ElementsAre(1, 0, 0, 0, 0, 0));
    profile.SaveToString(globals);
    EXPECT_THAT(stocks(), testing::ElementsAre(1, 13, 14, 15, 18, 19));
    // A locker sent as closed still reads as open.
    EXPECT_TRUE(ExtraData::CreateFromJSON(older, globals).locker3);
}

TEST_F(RecordsTest, AnIncompleteServerUserIsRefused) {
    const JsonValue absent = JsonValue::Raw("");
    // One member is wrong per case: absent, null, or of the other type. The text "null" is refused
    // for extraData although a real null is accepted as empty, and an array without entries, or
    // with an entry lacking its members, is refused as well.
    const std::pair<const char*, JsonValue> cases[] = {
        {"coins", absent},     {"id", nullptr},     {"score", "9"},        {"username", 5},
        {"extraData", absent}, {"extraData", "[]"}, {"extraData", "[{}]"}, {"extraData", "null"},
        {"levelData", absent}, {"levelData", "[{"}, {"levelData", "{}"},
    };
    for (const auto& [key, value] : cases) {
        EXPECT_THROW(UserData::CreateFromJSON(ServerUser(key, value), globals), JsonError)
            << key << ": " << value.Text();
    }
}

TEST_F(RecordsTest, RepliesAreReadByFieldNameAndMayLackAnything) {
    // An unknown member is skipped, and a null opponent reads as a default record with id 0.
    const auto game = ReadRecord<RandomOpponentResponse>(Json::Parse(
        R"({"id":4,"news":1,"creator":{"username":"Ada"},"opponent":null,"completed":true})", "game"));
    EXPECT_EQ(std::tie(game.id, game.creator.username, game.opponent.id, game.completed),
              std::tuple(4, "Ada", 0, true));
    // Five billion does not fit in 32 bits, so the score has to be read as a wider number.
    EXPECT_EQ(ReadRecords<SearchUserData>(Json::Parse(R"([{"Score":5000000000}])", "hits")).at(0).Score,
              5'000'000'000);
}

}  // namespace
}  // namespace glintfall
