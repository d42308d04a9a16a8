// The rules of versus games: who meets whom on which level, who has won, and what it earns.
#pragma once

#include <cstdint>

#include "base/Random.h"
#include "server/ServerTables.h"

namespace glintfall {

class VersusReferee {
public:
    VersusReferee(ServerTables& tables, std::uint64_t seed) : _tables(tables), _random(seed) {}

    /// Joins the oldest open game of another player, or else opens one.
    GameRow FindOpponent(int player, ServerTime now);
    GameRow Challenge(int player, int friendId, ServerTime now);
    GameRow Start(int player, int gameId, ServerTime now);
    /// `score` is the moves or seconds that the player needed.
    GameRow PostResult(int player, int gameId, int score, ServerTime now);

    /// Closes as aborted the games that have been open for three days.
    void AbortOverdueGames(ServerTime now);

private:
    GameRow Open(int creator, int challenged, ServerTime now);
    int DrawMap(const ServerTier& tier, bool timed);
    /// Refuses unless the player is in the game and has yet to post a result.
    GameRow RequirePlayable(int player, int gameId);
    void Abort(GameRow& game);
    void AwardPoints(const GameRow& game);

    ServerTables& _tables;
    Random _random;
};

}  // namespace glintfall
