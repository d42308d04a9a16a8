// The rules of versus games: who meets whom on which level, who has won, and what it earns.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Random.h"
#include "server/ServerTables.h"

namespace glintfall {

class VersusReferee {
public:
    /// How long a seat that has joined or started has for its result: the level's 7 minutes, the count-down,
    /// the loading and the post. Nothing is posted when a player gives up, so after that the seat has left.
    static constexpr ServerTime TurnTime = 10 * 60;
    /// How long a game waits for a challenged friend or a random opponent.
    static constexpr ServerTime GameLifetime = ServerTime{3} * 24 * 60 * 60;

    /// `startedAt` is when the server started: no turn runs out sooner than `TurnTime` after it, so that a
    /// result held back by an outage still counts. Past its `GameLifetime` a game takes nobody new, and only
    /// a seat that has started, and so may hold a result, keeps that grace.
    VersusReferee(ServerTables& tables, std::uint64_t seed, ServerTime startedAt)
        : _tables(tables), _random(seed), _startedAt(startedAt) {}

    /// Joins the oldest open game of another player, or else opens one.
    GameRow FindOpponent(int player, ServerTime now);
    GameRow Challenge(int player, int friendId, ServerTime now);
    /// A seat starts its turn once: a player who gave up may not try again, nor replace a result that an
    /// outage held back.
    GameRow Start(int player, int gameId, ServerTime now);
    /// `score` is the moves or seconds that the player needed.
    GameRow PostResult(int player, int gameId, int score, ServerTime now);

    /// Closes as aborted the games that are over without two results: three days old or left by a seat, and
    /// with no seat still in its turn, whose result would count.
    void CloseDueGames(ServerTime now);
    /// Also closes the pair's open challenges, which the player leaves.
    void EndFriendship(int player, int friendId, ServerTime now);

private:
    GameRow Open(int creator, int challenged, ServerTime now);
    int DrawMap(const ServerTier& tier, bool timed);
    /// Refuses unless the player is in the game, has yet to post a result and has not left, and unless the
    /// game still takes the player's seat.
    GameRow RequirePlayable(int player, int gameId, ServerTime now);

    /// When a seat that has joined or started, and posted nothing, has left: `TurnTime` after it joined or
    /// started, and not sooner than `TurnTime` after the server started, as far as the seat keeps that grace.
    ServerTime DeadlineOf(const GameRow& game, const GameSeat& seat) const;
    bool HasLeft(const GameRow& game, const GameSeat& seat, ServerTime now) const;
    /// When the game came to be due to close, if it is by now.
    std::optional<ServerTime> DueAt(const GameRow& game, ServerTime now) const;
    /// Closes it unfinished, from that moment.
    void Abort(GameRow& game, ServerTime at, int winner, bool pointsMove);
    /// A game and a win for each player; the points move only for a game whose result was played.
    void CountGame(const GameRow& game, bool pointsMove);

    ServerTables& _tables;
    Random _random;
    ServerTime _startedAt;
};

}  // namespace glintfall
