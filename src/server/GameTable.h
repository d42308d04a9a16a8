// The stored versus games. Their rules are in `VersusReferee`.
#pragma once

#include <optional>
#include <vector>

#include "server/ServerDatabase.h"

namespace glintfall {

/// The numbers go over the wire; the game knows that 3 means a result was posted.
enum class SeatState { Waiting = 0, Joined = 1, Started = 2, Posted = 3 };

/// One player's side of a game.
struct GameSeat {
    /// 0 while nobody has joined.
    int account = 0;
    SeatState state = SeatState::Waiting;
    /// Moves or seconds; 0 until posted.
    int score = 0;
    /// 0 until started.
    ServerTime startedAt = 0;
    /// 0 while waiting: a challenged friend never joins, but starts.
    ServerTime joinedAt = 0;
    /// 0 unless an outage cut the seat's turn; then `AwaitsPlayer` until its player is heard from again, and
    /// after that the moment they were.
    ServerTime resumedAt = 0;

    static constexpr ServerTime AwaitsPlayer = -1;
};

struct GameRow {
    int id = 0;
    GameSeat creator;
    GameSeat opponent;
    /// The creator's tier when the game was made. With `timed` and `map` it picks the level.
    int tier = 0;
    bool timed = false;
    int map = 0;
    /// Made for a friend, not for a random opponent.
    bool challenge = false;
    bool completed = false;
    bool aborted = false;
    /// 0 when nobody has won.
    int winner = 0;
    ServerTime createdAt = 0;
    ServerTime updatedAt = 0;

    /// 0 when nobody has won.
    int Loser() const;
};

class GameTable {
public:
    explicit GameTable(ServerDatabase& database) : _database(database) {}

    /// Gives the game its id.
    void Add(GameRow& game);
    void Save(const GameRow& game);
    std::optional<GameRow> Find(int id);

    /// The oldest game of another player that has no opponent yet, was made after `createdAfter`, and whose
    /// creator has posted or joined or started after `turnBegunAfter`.
    std::optional<GameRow> FindJoinable(int account, ServerTime createdAfter, ServerTime turnBegunAfter);
    /// Made by either for the other.
    std::vector<GameRow> OpenChallengesBetween(int account, int other);
    /// The open games made by `createdBy`, and those with a seat that has not posted and whose turn began,
    /// or last resumed, by `turnBegunBy`; oldest first. Which of them are over is for the referee to say.
    std::vector<GameRow> OpenPast(ServerTime createdBy, ServerTime turnBegunBy);
    /// The open games with a seat that has joined or started and not posted.
    std::vector<GameRow> OpenTurns();
    /// Whether a seat that has joined or started, and not posted, is in its turn or past it; one that waits
    /// for its player after an outage is neither.
    bool AnyTurnUnderWay();
    /// Resumes, from `now`, the account's turns that wait for it.
    void Resume(int account, ServerTime now);
    /// Whether a turn of the account waits for it after an outage.
    bool AwaitsPlayer(int account);
    /// Oldest first.
    std::vector<GameRow> OpenGamesOf(int account);
    /// Open and completed games, the last changed first; with `other`, only those against that player.
    std::vector<GameRow> HistoryOf(int account, std::optional<int> other);

private:
    ServerDatabase& _database;
};

}  // namespace glintfall
