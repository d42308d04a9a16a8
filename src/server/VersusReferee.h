// The rules of versus games: who meets whom on which level, who has won, and what it earns.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "server/ServerTables.h"

namespace glintfall {

class VersusReferee {
public:
    /// How long a seat that has joined or started has for its result: the level's 7 minutes, the count-down,
    /// the loading and the post. Nothing is posted when a player gives up, so after that the seat has left.
    static constexpr ServerTime TurnTime = 10 * 60;
    /// How long a game waits for a challenged friend or a random opponent. Past it a game takes nobody new,
    /// and closes once no seat is in its turn.
    static constexpr ServerTime GameLifetime = ServerTime{3} * 24 * 60 * 60;

    VersusReferee(ServerTables& tables, std::uint64_t seed) : _tables(tables), _random(seed) {}

    /// As the server starts: a turn that was under way when it last ran was cut by the outage, and waits for
    /// its player, whose result may have been held back, within the game's lifetime.
    void HoldTurnsCutByTheStop();
    /// Whether `HoldTurnsCutByTheStop` would change anything.
    bool AnyTurnCutByTheStop();
    /// Any request of the player's. A turn that waits for them runs for `TurnTime` from now.
    void Heard(int player, ServerTime now);
    /// Closes as aborted the games that are over without two results: past their lifetime or left by a seat,
    /// and with no seat still in its turn, whose result would count.
    void CloseDueGames(ServerTime now);
    /// Notes that the server keeps its games at `now`, if that can matter after an outage: while a turn is
    /// under way.
    void NoteRunning(ServerTime now);
    /// Whether `NoteRunning` would write.
    bool MustNoteRunning();
    /// Whether `Heard` for the player, if any, and `CloseDueGames` would change nothing: a request that only
    /// reads may then skip them, and take no write lock.
    bool IsUpToDate(std::optional<int> player, ServerTime now);

    /// Joins the oldest open game of another player, or else opens one.
    GameRow FindOpponent(int player, ServerTime now);
    GameRow Challenge(int player, int friendId, ServerTime now);
    /// A seat starts its turn once: a player who gave up may not try again, nor replace a result that an
    /// outage held back.
    GameRow Start(int player, int gameId, ServerTime now);
    /// `score` is the moves or seconds that the player needed.
    GameRow PostResult(int player, int gameId, int score, ServerTime now);

    /// The one way in which a friendship ends, whether a player removes the other or gives the account up.
    /// The pair's open challenges close with it: the game shows a challenge only between friends.
    void EndFriendship(int player, int friendId, ServerTime now);
    /// Ends every friendship of the player, each as `EndFriendship` does.
    void EndFriendships(int player, ServerTime now);

private:
    /// Whether a game that closes moves points: only one whose result was played.
    enum class Points { Stay, Move };

    GameRow Open(int creator, int challenged, ServerTime now);
    int DrawMap(const ServerTier& tier, bool timed);
    /// Refuses unless the player is in the game, has yet to post a result and has not left, and unless the
    /// game still takes the player's seat.
    GameRow RequirePlayable(int player, int gameId, ServerTime now);

    /// When a seat that has joined or started, and posted nothing, has left: `TurnTime` after it joined or
    /// started, or after its player came back to a turn that an outage cut, but not past the game's lifetime
    /// for that; while its player is away, at the end of the lifetime.
    static ServerTime DeadlineOf(const GameRow& game, const GameSeat& seat);
    static bool HasLeft(const GameRow& game, const GameSeat& seat, ServerTime now);
    /// The games with a seat that the last stop cut, each such seat marked as waiting for its player.
    std::vector<GameRow> TurnsCutByTheStop();
    /// The open games that are over by now, each with the moment at which it came to be.
    std::vector<std::pair<GameRow, ServerTime>> DueGames(ServerTime now);
    /// When the game came to be due to close, if it is by now.
    static std::optional<ServerTime> DueAt(const GameRow& game, ServerTime now);
    /// Closes it unfinished, from that moment.
    void Abort(GameRow& game, ServerTime at, int winner, Points points);
    /// Counts the game for both players and the win for its winner, if any.
    void CountGame(const GameRow& game, Points points);

    ServerTables& _tables;
    Random _random;
};

}  // namespace glintfall
