// Two real clients and the real server.
#include <gmock/gmock.h>

#include "support/base/LogCapture.h"
#include "support/online/OnlineFixture.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Text = const std::string&;
using Game = RandomOpponentGameData;

/// Runs `call`, and gives what `event` was raised with. Throws if it was not.
template <class T>
T Await(OnlineSession& session, Event<const T&>& event, auto call) {
    std::optional<T> result;
    Scope scope;
    event.Subscribe(scope, [&](const T& value) { result = value; });
    call();
    session.Settle();
    return result.value();
}

class TwoPlayersTest : public testing::Test {
protected:
    TwoPlayersTest() {
        for (const auto& [session, name] : {std::pair(&ann, "Ann"), std::pair(&bob, "Bob")}) {
            session->LogIn();
            session->player.SetName(name);
            session->notifications.AskNotificationPermission();
            session->Listen(session->notifications.ReceivedPushNotification, "push");
            session->Settle();
        }
    }

    static std::vector<std::string> HeardAfterAPoll(OnlineSession& session) {
        session.Run(StandInNotifications::PollSeconds);
        return session.Outcomes();
    }

    static std::vector<std::string> FriendsOf(OnlineSession& session) {
        session.network.GetFriendList({}, {});
        session.Settle();
        std::vector<std::string> names;
        for (const FriendData& each : session.player.FriendsData().value()) {
            names.push_back(each.username);
        }
        return names;
    }

    static Game Play(OnlineSession& session, int gameId, int moves) {
        NetworkController& network = session.network;
        Await(session, network.OnStartRandomOpponentGameCompleted,
              [&] { network.StartRandomOpponentGame(gameId); });
        return Await(session, network.OnPostResultRandomOpponentGameCompleted,
                     [&] { network.ResultRandomOpponentGame(gameId, moves); });
    }

    /// Ann finds Bob and asks; gives the request as Bob sees it.
    FriendRequestData AskBob() {
        const auto hits =
            Await(ann, ann.network.OnLoadedSearchUserData, [&] { ann.network.GetFoundFriendsList("Bo"); });
        ann.network.CreateFriendRequest(hits.at(0).ID);
        ann.Settle();
        return Await(bob, bob.network.OnFriendsRequestRecived, [&] { bob.network.GetFriendsRequestList(); })
            .at(0);
    }

    LogCapture log;
    LoopbackServer server;
    OnlineFixture ann{server.Url()};
    OnlineFixture bob{server.Url()};
};

TEST_F(TwoPlayersTest, BefriendEachOtherAndFinishAVersusGame) {
    const FriendRequestData request = AskBob();
    EXPECT_EQ(request.userData.username, "Ann");
    EXPECT_THAT(HeardAfterAPoll(bob), ElementsAre("push"));
    EXPECT_THAT(HeardAfterAPoll(bob), IsEmpty());
    bob.network.AcceptFriend(request.Id, bob.Note("accepted"), {});
    EXPECT_THAT(bob.Outcomes(), ElementsAre("accepted"));
    EXPECT_THAT(HeardAfterAPoll(ann), ElementsAre("push"));
    EXPECT_THAT(FriendsOf(ann), ElementsAre("Bob"));
    EXPECT_THAT(FriendsOf(bob), ElementsAre("Ann"));

    Game game;
    for (int challenge = 0; challenge < 2; ++challenge) {
        ann.network.RequestOnGameToOpponent(bob.User().id, {ann, [&](const Game& made) { game = made; }},
                                            {ann, [&](Text code) { ann.heard.push_back(code); }});
        ann.Settle();
    }
    EXPECT_THAT(ann.Outcomes(), ElementsAre("game_already_open"));
    EXPECT_EQ(std::tuple(game.playerName, game.opponetName, game.playerRank),
              std::tuple("Ann", "Bob", "Novice"));
    Play(ann, game.gameId, 12);

    EXPECT_THAT(HeardAfterAPoll(bob), Contains("push"));
    EXPECT_THAT(Await(bob, bob.network.OnGetOpponents, [&] { bob.network.GetOpponents(); }),
                ElementsAre(Field(&Game::gameId, game.gameId)));
    game = Play(bob, game.gameId, 15);
    EXPECT_EQ(std::tuple(game.scoreCreator, game.scoreOpponent, game.stateOpponent), std::tuple(12, 15, 3));

    EXPECT_THAT(HeardAfterAPoll(ann), ElementsAre("push"));
    EXPECT_THAT(Await(ann, ann.network.FriendHistoryLoaded,
                      [&] { ann.network.LoadMultiplayerHistory(bob.User().id); }),
                ElementsAre(Field(&RandomOpponentResponse::wonId, ann.User().id)));
    ann.network.GetUser();
    ann.Settle();
    EXPECT_EQ(std::tuple(ann.User().score, ann.User().gamesWonCount), std::tuple(20, 1));
    EXPECT_THAT(
        Await(bob, bob.network.LoadedTopList, [&] { bob.network.LoadTopList("Novice"); }),
        ElementsAre(Field(&UserDataResponse::username, "Ann"), Field(&UserDataResponse::username, "Bob")));
    EXPECT_EQ(Await(bob, bob.network.LoadedUserRank, [&] { bob.network.LoadUserRank(); }).rank, 2);

    bob.network.DeleteFriend(ann.User().id);
    bob.Settle();
    EXPECT_THAT(FriendsOf(ann), IsEmpty());
}

TEST_F(TwoPlayersTest, StrangersMeetInARandomGame) {
    bob.network.DenyFriend(AskBob().Id, bob.Note("denied"), {});
    EXPECT_THAT(bob.Outcomes(), ElementsAre("denied"));
    EXPECT_THAT(FriendsOf(ann), IsEmpty());

    const auto seek = [](OnlineSession& session) {
        return Await(session, session.network.OnGetRandomOpponentCompleted,
                     [&] { session.network.GetRandomOpponent(); });
    };
    const Game opened = seek(ann);
    EXPECT_EQ(std::tuple(opened.opponentId, opened.opponetName, opened.opponentPoints),
              std::tuple(0, "", "0"));
    const Game joined = seek(bob);
    EXPECT_EQ(std::tuple(joined.gameId, joined.playerName, joined.opponetName),
              std::tuple(opened.gameId, "Ann", "Bob"));
}

}  // namespace
}  // namespace glintfall
