/*
 * Moves games between the `games` table and `GameRow`, and finds the open ones that need
 * attention. Each seat has its own set of columns, so a question about a player or a turn is asked
 * once for the creator and once for the opponent. In the queries, states 1 and 2 are a turn that
 * has begun without a result, 3 is a posted one, and a resumed time of -1 marks a turn that waits
 * for its player.
 */
#include "server/GameTable.h"

namespace glintfall {
namespace {

// Columns are read by name, so a query that feeds this must select them all. The seats are filled
// by position, in the order of the fields of `GameSeat`: the started time comes before the joined
// one, and a swap of the two would still compile.
GameRow ReadGame(const SqlRows& row) {
    return {
        .id = row["id"].getInt(),
        .creator = {row["creator"].getInt(), SeatState{row["creator_state"].getInt()},
                    row["creator_score"].getInt(), row["creator_started_at"].getInt64(),
                    row["creator_joined_at"].getInt64(), row["creator_resumed_at"].getInt64()},
        .opponent = {row["opponent"].getInt(), SeatState{row["opponent_state"].getInt()},
                     row["opponent_score"].getInt(), row["opponent_started_at"].getInt64(),
                     row["opponent_joined_at"].getInt64(), row["opponent_resumed_at"].getInt64()},
        .tier = row["tier"].getInt(),
        .timed = row["timed"].getInt() != 0,
        .map = row["map"].getInt(),
        .challenge = row["challenge"].getInt() != 0,
        .completed = row["completed"].getInt() != 0,
        .aborted = row["aborted"].getInt() != 0,
        .winner = row["winner"].getInt(),
        .createdAt = row["created_at"].getInt64(),
        .updatedAt = row["updated_at"].getInt64(),
    };
}

std::optional<GameRow> ReadFirstGame(SqlRows rows) {
    return rows.Next() ? std::optional(ReadGame(rows)) : std::nullopt;
}

std::vector<GameRow> ReadGames(SqlRows rows) {
    std::vector<GameRow> games;
    while (rows.Next()) {
        games.push_back(ReadGame(rows));
    }
    return games;
}

}  // namespace

int GameRow::Loser() const {
    // Without this check, a game that nobody has won would name its creator as the loser.
    if (winner == 0) {
        return 0;
    }
    return winner == creator.account ? opponent.account : creator.account;
}

void GameTable::Add(GameRow& game) {
    // Writes only what a new game starts with. Anything else set in `game`, such as a score or the
    // opponent's state, is not stored until `Save`.
    game.id = _database.Insert(
        "INSERT INTO games (creator, creator_state, creator_joined_at, opponent, tier, timed, map, "
        "challenge, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        game.creator.account, static_cast<int>(game.creator.state), game.creator.joinedAt,
        game.opponent.account, game.tier, game.timed, game.map, game.challenge, game.createdAt,
        game.updatedAt);
}

void GameTable::Save(const GameRow& game) {
    const GameSeat& creator = game.creator;
    const GameSeat& opponent = game.opponent;
    // The creator, tier, timed, map, challenge and creation time are left out, so changes to them
    // in a `GameRow` are not stored. All the other fields are overwritten, so a row read before
    // `Resume` and saved after it would put the old resumed time back.
    _database.Execute(
        "UPDATE games SET creator_state = ?, creator_score = ?, creator_started_at = ?, "
        "creator_joined_at = ?, creator_resumed_at = ?, opponent = ?, opponent_state = ?, "
        "opponent_score = ?, opponent_started_at = ?, opponent_joined_at = ?, opponent_resumed_at = ?, "
        "completed = ?, aborted = ?, winner = ?, updated_at = ? WHERE id = ?",
        static_cast<int>(creator.state), creator.score, creator.startedAt, creator.joinedAt,
        creator.resumedAt, opponent.account, static_cast<int>(opponent.state), opponent.score,
        opponent.startedAt, opponent.joinedAt, opponent.resumedAt, game.completed, game.aborted, game.winner,
        game.updatedAt, game.id);
}

std::optional<GameRow> GameTable::Find(int id) {
    return ReadFirstGame(_database.Select("SELECT * FROM games WHERE id = ?", id));
}

std::optional<GameRow> GameTable::FindJoinable(int account, ServerTime createdAfter,
                                               ServerTime turnBegunAfter) {
    // A creator who has posted can be joined whatever the age of the turn; one still playing
    // counts from the later of joining and starting, so joined at 100 and started at 130 counts as
    // 130. Both time limits are exclusive.
    return ReadFirstGame(_database.Select(
        "SELECT * FROM games WHERE opponent = 0 AND completed = 0 AND creator != ? AND created_at > ? "
        "AND (creator_state = 3 OR max(creator_joined_at, creator_started_at) > ?) "
        "AND NOT (SELECT retired FROM accounts WHERE accounts.id = creator) ORDER BY id LIMIT 1",
        account, createdAfter, turnBegunAfter));
}

std::vector<GameRow> GameTable::OpenChallengesBetween(int account, int other) {
    return ReadGames(_database.Select(
        "SELECT * FROM games WHERE challenge AND completed = 0 "
        "AND ((creator = ?1 AND opponent = ?2) OR (creator = ?2 AND opponent = ?1)) ORDER BY id",
        account, other));
}

// Both limits are inclusive. A turn counts from the latest of its three times: joined at 100,
// started at 130 and resumed at 400, it is not yet past a `turnBegunBy` of 300. A game may match
// several parts, but `IN` returns it once, so UNION ALL needs no removal of duplicates.
std::vector<GameRow> GameTable::OpenPast(ServerTime createdBy, ServerTime turnBegunBy) {
    // Every request asks this. Each part reads one partial index, which holds open games alone; a compound
    // query with the order would scan them all instead. A turn that waits for its player is found by the
    // game's age.
    return ReadGames(
        _database.Select("SELECT * FROM games WHERE id IN ("
                         "SELECT id FROM games WHERE completed = 0 AND created_at <= ?1 "
                         "UNION ALL SELECT id FROM games WHERE completed = 0 AND creator_state IN (1, 2) "
                         "AND creator_resumed_at >= 0 AND max(creator_joined_at, creator_started_at, "
                         "creator_resumed_at) <= ?2 "
                         "UNION ALL SELECT id FROM games WHERE completed = 0 AND opponent_state IN (1, 2) "
                         "AND opponent_resumed_at >= 0 "
                         "AND max(opponent_joined_at, opponent_started_at, opponent_resumed_at) <= ?2) "
                         "ORDER BY created_at, id",
                         createdBy, turnBegunBy));
}

// Unlike `AnyTurnUnderWay`, this includes seats that wait for their player after an outage.
std::vector<GameRow> GameTable::OpenTurns() {
    return ReadGames(_database.Select(
        "SELECT * FROM games WHERE completed = 0 AND (creator_state IN (1, 2) OR opponent_state IN (1, 2)) "
        "ORDER BY id"));
}

// The outer SELECT gives one row or none, so `Next` is itself the answer.
bool GameTable::AnyTurnUnderWay() {
    return _database
        .Select(
            "SELECT 1 WHERE EXISTS (SELECT 1 FROM games WHERE completed = 0 "
            "AND creator_state IN (1, 2) AND creator_resumed_at >= 0) "
            "OR EXISTS (SELECT 1 FROM games WHERE completed = 0 "
            "AND opponent_state IN (1, 2) AND opponent_resumed_at >= 0)")
        .Next();
}

void GameTable::Resume(int account, ServerTime now) {
    // Each reads a partial index that holds the waiting turns alone, and is empty but after an outage.
    _database.Execute(
        "UPDATE games SET creator_resumed_at = ?2 WHERE creator = ?1 AND completed = 0 "
        "AND creator_resumed_at = -1",
        account, now);
    // The account may be the creator of one game and the opponent in another, hence the second
    // update. Only -1 is replaced, so a call at 500 sets the time and one at 520 leaves it.
    _database.Execute(
        "UPDATE games SET opponent_resumed_at = ?2 WHERE opponent = ?1 AND completed = 0 "
        "AND opponent_resumed_at = -1",
        account, now);
}

// Tests the same conditions that `Resume` updates, so the two must change together.
bool GameTable::AwaitsPlayer(int account) {
    return _database
        .Select(
            "SELECT 1 WHERE EXISTS (SELECT 1 FROM games WHERE creator = ?1 AND completed = 0 "
            "AND creator_resumed_at = -1) OR EXISTS (SELECT 1 FROM games WHERE opponent = ?1 "
            "AND completed = 0 AND opponent_resumed_at = -1)",
            account)
        .Next();
}

// The account must not be 0, which would match the games whose opponent seat is still empty.
std::vector<GameRow> GameTable::OpenGamesOf(int account) {
    return ReadGames(_database.Select(
        "SELECT * FROM games WHERE (creator = ?1 OR opponent = ?1) AND NOT completed ORDER BY id", account));
}

std::vector<GameRow> GameTable::HistoryOf(int account, std::optional<int> other) {
    // Keeps the reply well below the 8 MB that the game accepts.
    constexpr int MaxGames = 4000;
    // ?2 is true when no other player is given and lets any opponent pass; the 0 in ?3 then has no
    // effect. The id settles the order of games changed at the same time, and the limit drops
    // those left unchanged the longest.
    return ReadGames(_database.Select(
        "SELECT * FROM games WHERE (creator = ?1 AND (?2 OR opponent = ?3)) "
        "OR (opponent = ?1 AND (?2 OR creator = ?3)) ORDER BY updated_at DESC, id DESC LIMIT ?4",
        account, !other.has_value(), other.value_or(0), MaxGames));
}

}  // namespace glintfall
