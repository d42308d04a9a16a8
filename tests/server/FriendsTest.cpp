#include <fmt/core.h>

#include "ServerFixture.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServerFriends : public ServerFixture {
protected:
    std::vector<int> FriendsOf(const User& user) { return Ids(Get(user, "v2/friends/").Ok()); }
    Json RequestsTo(const User& user) { return Get(user, "v1/friends/request").Ok()["open"]; }

    const User ann = CreateUser("Ann", "11");
    const User bob = CreateUser("Bob", "9007199254740993");
};

TEST_F(ServerFriends, AnAcceptedRequestMakesFriendsUntilEitherEndsIt) {
    const int request = OpenRequest(ann, bob);
    EXPECT_EQ(RequestsTo(bob).Items().at(0)["requester"]["username"].AsString(), "Ann");
    EXPECT_THAT(Ids(RequestsTo(ann)), IsEmpty());
    EXPECT_THAT(FriendsOf(ann), IsEmpty());

    Accept(bob, request).Ok();
    EXPECT_THAT(Ids(RequestsTo(bob)), IsEmpty());
    EXPECT_THAT(FriendsOf(bob), ElementsAre(ann.id));
    EXPECT_EQ(Get(ann, "v2/friends/").body, "[" + Profile(bob).Dump() + "]");

    Delete(bob, fmt::format("v1/friends/{}", ann.id)).Ok();
    EXPECT_THAT(FriendsOf(ann), IsEmpty());
    EXPECT_THAT(FriendsOf(bob), IsEmpty());
    EXPECT_EQ(Delete(ann, fmt::format("v1/friends/{}", bob.id)).Outcome(), "404 not_found");
}

TEST_F(ServerFriends, ADeniedRequestIsGoneForGoodButCanBeMadeAgain) {
    const int denied = OpenRequest(ann, bob);
    Delete(bob, fmt::format("v1/friends/request/{}", denied)).Ok();
    Ask(ann, bob).Ok();
    EXPECT_EQ(Accept(bob, denied).Outcome(), "404 not_found");
    EXPECT_THAT(FriendsOf(bob), IsEmpty());
}

TEST_F(ServerFriends, PointlessRequestsAreRefusedAndCrossingOnesMakeFriends) {
    EXPECT_EQ(Ask(ann, ann).Outcome(), "400 can_not_friend_yourself");
    EXPECT_EQ(Ask(ann, {.id = 99}).Outcome(), "404 not_found");
    Ask(ann, bob).Ok();
    EXPECT_EQ(Ask(ann, bob).Outcome(), "409 friend_request_pending");

    Ask(bob, ann).Ok();
    EXPECT_THAT(FriendsOf(ann), ElementsAre(bob.id));
    EXPECT_THAT(Ids(RequestsTo(bob)), IsEmpty());
    EXPECT_EQ(Ask(ann, bob).Outcome(), "409 already_friends");
}

TEST_F(ServerFriends, SocialFriendsWhoPlayJoinTheList) {
    const User zoe = CreateUser("Zoe");
    Befriend(ann, zoe);
    const Json list =
        Post(ann, "v2/updateFriends", R"({"friends":[5,11,9007199254740993,9007199254740993]})").Ok();
    EXPECT_THAT(Ids(list), ElementsAre(bob.id, zoe.id));
    EXPECT_THAT(FriendsOf(bob), ElementsAre(ann.id));
    EXPECT_THAT(Ids(Post(ann, "v2/updateFriends", R"({"friends":[]})").Ok()), ElementsAre(bob.id, zoe.id));
}

TEST_F(ServerFriends, HugeProfilesDoNotPushTheListPastWhatTheGameAccepts) {
    for (int count = 0; count < 9; ++count) {
        const User other = CreateUser();
        Push(other, {.levelData = std::string(1'000'000, ' ')}).Ok();
        Befriend(ann, other);
    }
    const WireReply reply = Get(ann, "v2/friends/");
    EXPECT_LT(reply.body.size(), 8'000'000u);
    EXPECT_EQ(Ids(reply.Ok()).size(), 9u);
}

TEST_F(ServerFriends, NotificationsGoToWhoeverDidNotCauseThem) {
    EXPECT_EQ(Get(bob, "v1/notifications").body, R"({"last":0})");
    Befriend(ann, bob);
    EXPECT_EQ(Get(bob, "v1/notifications?after=0").body,
              R"({"last":1,"notifications":[{"id":1,"type":"friend_request"}]})");

    const int game = Challenge(ann, bob).Ok()["id"].AsInt();
    PostResult(ann, game, 10).Ok();
    PostResult(bob, game, 12).Ok();
    EXPECT_THAT(Notifications(ann), ElementsAre("friend_accepted", "result"));
    EXPECT_THAT(Notifications(bob, 1), ElementsAre("challenge"));
    EXPECT_THAT(Notifications(ann, Get(ann, "v1/notifications").Ok()["last"].AsInt()), IsEmpty());
}

}  // namespace
}  // namespace glintfall
