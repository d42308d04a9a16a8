/*
 * Follows accounts through their life on a test server: creation, pushes of the profile, search,
 * and the merging of two accounts that share a social id. Most checks read the state back through
 * the public endpoints, often as another player, since that is where a half-finished change would
 * show. Ids are given out from 1 in the order of creation, and some expected values depend on
 * that.
 */
#include <fmt/core.h>

#include "ServerFixture.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using ServerAccounts = ServerFixture;

// Compares the complete text, so a key that is added, dropped, renamed or moved fails here. The
// default name contains the id of the account.
TEST_F(ServerAccounts, ANewAccountHasEveryKeyThatTheGameRequires) {
    EXPECT_EQ(
        Post({}, "v2/auth/createUser").Ok()["user"].Dump(),
        R"({"id":1,"createdAt":"2026-03-02T12:00:00Z","updatedAt":"2026-03-02T12:00:00Z",)"
        R"("userUpdatedAt":"2026-03-02T12:00:00Z","username":"Player1","avatar":0,"language":"",)"
        R"("facebookId":"","fbImageUrl":"","fbName":"","score":0,"gamesPlayedCount":0,"gamesWonCount":0,)"
        R"("level":"Novice","levelRefer":1,"topLevel":"Novice","topLevelRefer":1,"coins":0,)"
        R"("currentLevel":1,"extraData":"","levelData":""})");
}

// The restart forces the profile to come from storage, and the token has to survive it too. Both
// fetches must give the same text.
TEST_F(ServerAccounts, APushComesBackFromBothFetchesAlsoAfterARestart) {
    const User ann = CreateUser("Ann");
    // The umlaut, the quotes and the level data, which is JSON inside a string, show up faults in
    // escaping.
    const WireProfile profile{
        .username = "Änn \"A\"", .facebookId = "77", .coins = 55, .levelData = R"([{"level":1}])"};
    // Moves the clock on, so that the time of the push differs from that of the creation.
    server->Jump(TimeSpan::FromDays(1));
    EXPECT_EQ(Push(ann, profile).body, "{}");
    Restart();

    const Json stored = Profile(ann);
    for (const auto& [key, value] : Json::Parse(profile.Body(), "the push").Members()) {
        EXPECT_EQ(stored[key].Dump(), value.Dump()) << key;
    }
    EXPECT_EQ(stored["userUpdatedAt"].AsString(), "2026-03-03T12:00:00Z");
    EXPECT_EQ(Get({}, fmt::format("v2/auth/getUser/{}", ann.id)).body, stored.Dump());
    EXPECT_EQ(Get({}, "v2/auth/getUser/0").Outcome(), "404 not_found");
}

// Length counts characters, not bytes: a single "Ж" has two bytes and is still too short, while
// the long run of them is accepted though it takes more than 24 bytes. Names that differ only in
// case are the same, also outside ASCII, but a player may change the case of their own.
TEST_F(ServerAccounts, NamesAreUniqueAndTwoToTwentyFourCharactersLong) {
    CreateUser("Jürgen");
    const User user = CreateUser("Ann");
    const struct {
        std::string name;
        std::string outcome;
    } cases[] = {
        {"A", "400 username_length"},
        {"Ж", "400 username_length"},
        {std::string(25, 'a'), "400 username_length"},
        {"two\nlines", "400 bad_request"},
        {"Jürgen", "409 username_taken"},
        {"JÜRGEN", "409 username_taken"},
        {"ANN", "200"},
        {"Al", "200"},
        {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "200"},
        {"'; DROP TABLE games; --", "200"},
    };
    for (const auto& [name, outcome] : cases) {
        EXPECT_EQ(Push(user, {.username = name}).Outcome(), outcome) << name;
        // A refused push must leave the old name. Comparing with "Ann" works because the refused
        // names come before the accepted ones.
        EXPECT_EQ(Profile(user)["username"].AsString(), outcome == "200" ? name : "Ann");
    }
    // The first player has another name by now, so "Ann" is free again.
    EXPECT_EQ(Profile(CreateUser("Ann"))["username"].AsString(), "Ann");
}

// The second account has id 2 and would be called Player2, which "player2" already takes
// regardless of case; hence Player2-2. An empty name in a push means no change, and the rest of
// the push is stored.
TEST_F(ServerAccounts, ADefaultNameAvoidsOneInUseAndSurvivesAPushWithoutAName) {
    CreateUser("player2");
    const User second = CreateUser();
    Push(second, {.username = "", .coins = 9}).Ok();
    EXPECT_EQ(Profile(second)["username"].AsString(), "Player2-2");
    EXPECT_EQ(Profile(second)["coins"].AsInt(), 9);
}

// The push succeeds as a request and reports the clash in its reply, with the owner's profile so
// that the game can offer a choice. The id is left out, but Bob's 999 coins are stored.
TEST_F(ServerAccounts, ATakenSocialIdNamesItsOwnerAndCostsNoProgress) {
    const User ann = CreateUser("Ann", "77");
    const User bob = CreateUser("Bob");

    const Json reply = Push(bob, {.username = "Bob", .facebookId = "77", .coins = 999}).Ok();
    EXPECT_EQ(reply["errors"].AsString(), "reg_fb_exists");
    EXPECT_EQ(reply["user"]["id"].AsInt(), ann.id);
    EXPECT_EQ(reply["user"]["username"].AsString(), "Ann");
    EXPECT_EQ(Profile(bob)["facebookId"].AsString(), "");
    EXPECT_EQ(Profile(bob)["coins"].AsInt(), 999);

    // Pushing one's own id again is no clash. Once Ann has given it up with an empty one, Bob may
    // take it.
    EXPECT_EQ(Push(ann, {.username = "Ann", .facebookId = "77"}).body, "{}");
    Push(ann, {.username = "Ann", .facebookId = ""}).Ok();
    EXPECT_EQ(Push(bob, {.username = "Bob", .facebookId = "77"}).body, "{}");
}

// The caller keeps the owner's account and loses their own. The account gets a friend, an open
// request and a waiting game first, so that each of these can be seen to disappear.
TEST_F(ServerAccounts, ChangingToTheOwnerGivesUpTheCallersAccount) {
    const User owner = CreateUser("Owner", "77");
    const User caller = CreateUser("Caller");
    const User pal = CreateUser("Pal");
    Befriend(caller, pal);
    Ask(caller, owner).Ok();
    const int abandonedGame = RandomGame(caller);

    const Json reply = ChangeUser(caller, owner, caller, "77").Ok();
    EXPECT_EQ(reply["user"].Dump(), Profile(owner).Dump());
    // The reply carries a new token that belongs to the owner; the caller's old one stops working
    // with the account.
    EXPECT_EQ(Profile({.token = reply["token"]["Token"].AsString()})["id"].AsInt(), owner.id);

    EXPECT_EQ(Get(caller, "v1/profile").Outcome(), "401 unauthorized");
    EXPECT_EQ(Ask(pal, caller).Outcome(), "404 not_found");
    EXPECT_EQ(Get(pal, "v2/friends/").body, "[]");
    EXPECT_EQ(Get(owner, "v1/friends/request").body, R"({"open":[]})");
    EXPECT_THAT(Search(pal, "Caller"), IsEmpty());
    EXPECT_THAT(Ids(Get(pal, "v1/statistics/toplist?rank=Novice").Ok()), ElementsAre(owner.id, pal.id));
    // If the abandoned game were still on offer, the next player to ask for a random game could be
    // given an opponent who no longer exists.
    EXPECT_NE(RandomGame(pal), abandonedGame);
    // The name is free again too.
    EXPECT_EQ(Push(pal, {.username = "Caller"}).Outcome(), "200");
}

// The opposite choice: the caller's account stays and takes over the id, and the owner's is given
// up.
TEST_F(ServerAccounts, ConnectingMovesTheSocialIdToTheCaller) {
    const User owner = CreateUser("Owner", "77");
    const User caller = CreateUser("Caller");

    const Json user = ChangeUser(caller, caller, owner, "77").Ok()["user"];
    EXPECT_EQ(user["id"].AsInt(), caller.id);
    EXPECT_EQ(user["facebookId"].AsString(), "77");
    EXPECT_EQ(user["fbName"].AsString(), "New Name");
    EXPECT_EQ(Get(owner, "v1/profile").Outcome(), "401 unauthorized");
    // The reply with the new token may never arrive.
    EXPECT_EQ(Get(caller, "v1/profile").Outcome(), "200");
}

// Stored rows are searched directly. Replacing must remove the first token and not just add the
// second.
TEST_F(ServerAccounts, APushTokenIsRegisteredReplacedAndDeleted) {
    const User ann = CreateUser();
    Post(ann, "v1/profile/pushtoken", R"({"platform":"android","token":"first-id"})").Ok();
    EXPECT_THAT(StoredRows(), HasSubstr("first-id"));
    Send(ann, "PUT", "v1/profile/pushtoken", R"({"token":"second-id"})").Ok();
    EXPECT_THAT(StoredRows(), testing::AllOf(HasSubstr("second-id"), Not(HasSubstr("first-id"))));
    Delete(ann, "v1/profile/pushtoken").Ok();
    EXPECT_THAT(StoredRows(), Not(HasSubstr("second-id")));
}

// "Ann" comes before "Annabel", and Joanna, who has the text in the middle, follows those who
// begin with it. She is the one searching and is found as well. Case is ignored, also in Cyrillic.
TEST_F(ServerAccounts, SearchFindsBeginningsFirstAndTakesTheTextLiterally) {
    const User user = CreateUser("Joanna");
    for (const char* name : {"Annabel", "Ann", "Anne-Ann", "100%", "Ёжик"}) {
        CreateUser(name);
    }
    EXPECT_THAT(Search(user, "aNN"), ElementsAre("Ann", "Annabel", "Anne-Ann", "Joanna"));
    EXPECT_THAT(Search(user, "ёЖ"), ElementsAre("Ёжик"));
    EXPECT_THAT(Search(user, "%"), ElementsAre("100%"));
    // As a wildcard, "_" in "A_n" would match "Ann", and the SQL text would match everyone. Empty
    // text finds nobody instead of listing all players.
    for (const char* text : {"", "A_n", "' OR 1=1 --"}) {
        EXPECT_THAT(Search(user, text), IsEmpty()) << text;
    }
    EXPECT_EQ(Post(user, "v1/search", R"({"data":"joa"})").body,
              R"([{"ID":1,"Username":"Joanna","Level":"Novice","Score":0}])");
}

}  // namespace
}  // namespace glintfall
