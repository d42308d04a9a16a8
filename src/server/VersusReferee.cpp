#include "server/VersusReferee.h"

#include <vector>

#include "server/ApiMessage.h"

namespace glintfall {
namespace {

constexpr ServerTime GameLifetime = ServerTime{3} * 24 * 60 * 60;

GameSeat& SeatOf(GameRow& game, int player) {
    return game.creator.account == player ? game.creator : game.opponent;
}

GameSeat& SeatFacing(GameRow& game, int player) {
    return game.creator.account == player ? game.opponent : game.creator;
}

}  // namespace

GameRow VersusReferee::FindOpponent(int player, ServerTime now) {
    std::optional<GameRow> game = _tables.games.FindJoinable(player);
    if (!game) {
        return Open(player, 0, now);
    }
    game->opponent = {.account = player, .state = SeatState::Joined};
    game->updatedAt = now;
    _tables.games.Save(*game);
    return *game;
}

GameRow VersusReferee::Challenge(int player, int friendId, ServerTime now) {
    if (!_tables.friends.AreFriends(player, friendId)) {
        throw ApiRefusal(ApiStatus::Forbidden, "not_friends");
    }
    if (_tables.games.HasOpenChallenge(player, friendId)) {
        throw ApiRefusal(ApiStatus::Conflict, "game_already_open");
    }
    _tables.notifications.Add(friendId, NotificationTable::Challenge);
    return Open(player, friendId, now);
}

GameRow VersusReferee::Start(int player, int gameId, ServerTime now) {
    GameRow game = RequirePlayable(player, gameId);
    GameSeat& seat = SeatOf(game, player);
    seat.state = SeatState::Started;
    seat.startedAt = now;
    game.updatedAt = now;
    _tables.games.Save(game);
    return game;
}

GameRow VersusReferee::PostResult(int player, int gameId, int score, ServerTime now) {
    GameRow game = RequirePlayable(player, gameId);
    // No level is won without a move, and the other player's game would read 0 as "has not played".
    if (score <= 0) {
        throw ApiRefusal::BadRequest();
    }
    GameSeat& seat = SeatOf(game, player);
    seat.state = SeatState::Posted;
    seat.score = score;
    game.updatedAt = now;

    if (const GameSeat& other = SeatFacing(game, player); other.state == SeatState::Posted) {
        game.completed = true;
        if (score != other.score) {
            game.winner = score < other.score ? player : other.account;
        }
        AwardPoints(game);
        _tables.notifications.Add(other.account, NotificationTable::Result);
    }
    _tables.games.Save(game);
    return game;
}

void VersusReferee::AbortOverdueGames(ServerTime now) {
    for (GameRow& game : _tables.games.OpenSince(now - GameLifetime)) {
        Abort(game);
        _tables.games.Save(game);
    }
}

GameRow VersusReferee::Open(int creator, int challenged, ServerTime now) {
    GameRow game{
        .creator = {.account = creator, .state = SeatState::Joined},
        .opponent = {.account = challenged},
        .tier = TierOfScore(_tables.accounts.Get(creator).score),
        .timed = _random.Range(0, 2) == 1,
        .challenge = challenged != 0,
        .createdAt = now,
        .updatedAt = now,
    };
    game.map = DrawMap(ServerTiers[game.tier], game.timed);
    _tables.games.Add(game);
    return game;
}

int VersusReferee::DrawMap(const ServerTier& tier, bool timed) {
    std::vector<int> maps;
    for (int map = 0; map < std::ssize(tier.timedMaps); ++map) {
        if (!timed || tier.timedMaps[map] == 'T') {
            maps.push_back(map);
        }
    }
    return _random.Pick(maps);
}

GameRow VersusReferee::RequirePlayable(int player, int gameId) {
    std::optional<GameRow> game = _tables.games.Find(gameId);
    if (!game || SeatOf(*game, player).account != player) {
        throw ApiRefusal::NotFound();
    }
    if (SeatOf(*game, player).state == SeatState::Posted) {
        throw ApiRefusal(ApiStatus::Conflict, "result_already_posted");
    }
    if (game->completed) {
        throw ApiRefusal(ApiStatus::Conflict, "game_closed");
    }
    return *game;
}

void VersusReferee::Abort(GameRow& game) {
    game.completed = true;
    game.aborted = true;
    game.updatedAt = game.createdAt + GameLifetime;
    _tables.notifications.Add(game.creator.account, NotificationTable::Result);
    if (game.opponent.account == 0) {
        return;
    }
    _tables.notifications.Add(game.opponent.account, NotificationTable::Result);

    // The history knows an aborted game by the scores 1 and 2, and tells each player who is not its
    // winner that they gave up. So it reads right also when neither posted a result.
    const bool opponentPosted = game.opponent.state == SeatState::Posted;
    game.creator.score = opponentPosted ? 2 : 1;
    game.opponent.score = opponentPosted ? 1 : 2;
    if (opponentPosted || game.creator.state == SeatState::Posted) {
        game.winner = opponentPosted ? game.opponent.account : game.creator.account;
        AwardPoints(game);
    }
}

void VersusReferee::AwardPoints(const GameRow& game) {
    constexpr int WinPoints = 20;
    constexpr int LossPoints = -10;
    for (const int player : {game.creator.account, game.opponent.account}) {
        const bool won = player == game.winner;
        const bool lost = player == game.Loser();
        _tables.accounts.CountGame(player, won ? WinPoints : lost ? LossPoints : 0, won);
    }
}

}  // namespace glintfall
