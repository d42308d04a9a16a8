/*
 * Tests the ranking list and the player cards opened from it, with further accounts placed on the
 * test server. Scores are set on the server before the list is opened, and the rows and labels are
 * then compared with them. The second test also stops and restarts the server to follow a friend
 * request through failure to success.
 */
#include "support/e2e/ServerDriveTest.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ranking : ServerDriveTest {
    void Open() { Run("open RankingListPopup; wait 0.5; until RankingListPopup"); }
    // The index counts the rows of the tier list from 0, so 1 is Greenhorn and 2 is Expert. The
    // list has to be open already.
    void PickTier(int index) {
        Run(fmt::format("tap chooseRankButton; tap row[{}]; until RankingListPopup", index));
    }
    std::string_view AvatarIn(Node& node) { return node.Bind<Image>("offlineAvatar").SpriteName(); }

    const Account me = Me();
};

TEST_F(Ranking, ItShowsTheOwnTierWithTheOwnPlaceAndAnyOtherWithout) {
    SetScore(me, 200);
    // 100, 200 and 390 lie below 400, where Greenhorn begins, so these three share a tier and 200
    // takes place 2. Ace, with 1500, is above Greenhorn's 1199 and appears under Expert.
    SetScore(AddPlayer("Low"), 100);
    SetScore(AddPlayer("High"), 390);
    SetScore(AddPlayer("Ace"), 1500);
    Game().App().network.GetUser();  // as the versus hub does: a new account does not know its tier yet
    Open();
    EXPECT_EQ(TextOf("currentRankText"), "Novice\nYour Rank: 2");
    EXPECT_THAT(Rows(), ElementsAre("1. High", "2. " + GetPlayer().Name(), "3. Low"));
    EXPECT_EQ(TextOf("row[0]/score"), "390");
    const auto colorOf = [&](const char* row) { return List().Bind(row).Bind<Text>("score").Style().color; };
    EXPECT_NE(colorOf("row[1]"), colorOf("row[0]"));

    Run("tap chooseRankButton");
    EXPECT_EQ(Rows().at(1), "Greenhorn\n400 - 1199");
    EXPECT_EQ(Rows().back(), "Splasher\n12000+");
    EXPECT_THAT(Overflow(), IsEmpty());

    PickTier(2);
    EXPECT_EQ(TextOf("currentRankText"), "Expert");
    EXPECT_THAT(Rows(), ElementsAre("1. Ace"));
    PickTier(4);
    EXPECT_THAT(Rows(), ElementsAre(Term("no_players_in_rank")));
}

TEST_F(Ranking, APlayersCardSendsAFriendRequestButNotToOneself) {
    // Twenty wide letters strain the layout, and the tag must not act as markup. Avatar 99 shows
    // as avatar_0 in the list and as avatar_11 on the card.
    const Account other = AddPlayer("WWWWWWWWWWWWWWWWWWWW<b>", 99);
    SetScore(other, 300);
    Open();
    EXPECT_EQ(AvatarIn(List().Bind("row[0]")), "avatars/avatar_0");
    EXPECT_THAT(Overflow(), IsEmpty());

    Run("tap row[1]; tap addFriendbButton; tap submitButton; until GeneralMessagePopup");
    EXPECT_EQ(TextOf("message"), Term("can_not_friend_yourself"));
    Run("back; until FriendRankPopup; back; tap row[0]; until FriendRankPopup");
    EXPECT_EQ(TextOf("pointsText"), "300 points");
    EXPECT_EQ(AvatarIn(Game().App().navigation.Topmost()->GetNode()), "avatars/avatar_11");
    EXPECT_THAT(Overflow(), IsEmpty());

    StopServer();
    // The second round proves that a failed request leaves the card usable.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Run("tap addFriendbButton; tap submitButton; until GeneralMessagePopup");
        EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
        Run("tap okayButton");
    }
    RestartServer();
    Run("tap addFriendbButton; tap submitButton; until GeneralMessagePopup");
    EXPECT_THAT(Popups(), ElementsAre("RankingListPopup", "GeneralMessagePopup"));
    // A single entry: the two failed attempts were not sent later.
    EXPECT_THAT(RequestsTo(other), ElementsAre(GetPlayer().Name()));
    Run("tap okayButton; until RankingListPopup");
}

}  // namespace
}  // namespace glintfall
