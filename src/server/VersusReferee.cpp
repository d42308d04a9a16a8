#include "server/VersusReferee.h"

#include <algorithm>
#include <vector>

#include "server/ApiMessage.h"

namespace glintfall {
namespace {

GameSeat& SeatOf(GameRow& game, int player) {
    return game.creator.account == player ? game.creator : game.opponent;
}

GameSeat& SeatFacing(GameRow& game, int player) {
    return game.creator.account == player ? game.opponent : game.creator;
}

/// Playing its turn, or gone from it: nothing is posted when a player gives up.
bool HasTurn(const GameSeat& seat) {
    return seat.state == SeatState::Joined || seat.state == SeatState::Started;
}

/// A challenged friend who has not tapped to play.
bool IsWaitingFriend(const GameSeat& seat) {
    return seat.account != 0 && seat.state == SeatState::Waiting;
}

bool HasPosted(const GameRow& game) {
    return game.creator.state == SeatState::Posted || game.opponent.state == SeatState::Posted;
}

/// Who wins a game that closes unfinished: nobody if nobody joined, a seat that posted, or else a challenged
/// friend who never tapped to play, for what the creator gave up.
int WinnerOfUnfinished(const GameRow& game) {
    if (game.opponent.account == 0) {
        return 0;
    }
    if (game.opponent.state == SeatState::Posted) {
        return game.opponent.account;
    }
    if (game.creator.state == SeatState::Posted) {
        return game.creator.account;
    }
    return IsWaitingFriend(game.opponent) ? game.opponent.account : 0;
}

/// The game's lifetime, from its making. At its end it takes nobody new, also when an outage kept it open.
ServerTime EndOfLife(const GameRow& game) {
    return game.createdAt + VersusReferee::GameLifetime;
}

/// The games whose lifetimes run on past `now` were made after this moment.
ServerTime LivingGamesMadeAfter(ServerTime now) {
    return now - VersusReferee::GameLifetime;
}

/// A turn that began, or resumed, at `begun` runs until this moment.
ServerTime EndOfTurn(ServerTime begun) {
    return begun + VersusReferee::TurnTime;
}

/// The turns that run on past `now` began, or resumed, after this moment.
ServerTime RunningTurnsBegunAfter(ServerTime now) {
    return now - VersusReferee::TurnTime;
}

}  // namespace

GameRow VersusReferee::FindOpponent(int player, ServerTime now) {
    // A game whose creator's turn ran out without a result goes to nobody new, whatever grace an outage
    // gives that turn: the grace is for a result that the outage held back, not for a new opponent.
    std::optional<GameRow> game =
        _tables.games.FindJoinable(player, LivingGamesMadeAfter(now), RunningTurnsBegunAfter(now));
    if (!game) {
        return Open(player, 0, now);
    }
    game->opponent = {.account = player, .state = SeatState::Joined, .joinedAt = now};
    game->updatedAt = now;
    _tables.games.Save(*game);
    return *game;
}

GameRow VersusReferee::Challenge(int player, int friendId, ServerTime now) {
    if (!_tables.friends.AreFriends(player, friendId)) {
        throw ApiRefusal(ApiStatus::Forbidden, "not_friends");
    }
    if (!_tables.games.OpenChallengesBetween(player, friendId).empty()) {
        throw ApiRefusal(ApiStatus::Conflict, "game_already_open");
    }
    _tables.notifications.Add(friendId, NotificationTable::Challenge);
    return Open(player, friendId, now);
}

GameRow VersusReferee::Start(int player, int gameId, ServerTime now) {
    GameRow game = RequirePlayable(player, gameId, now);
    GameSeat& seat = SeatOf(game, player);
    if (seat.state == SeatState::Started) {
        throw ApiRefusal(ApiStatus::Conflict, "game_closed");
    }
    seat.state = SeatState::Started;
    seat.startedAt = now;
    game.updatedAt = now;
    _tables.games.Save(game);
    return game;
}

GameRow VersusReferee::PostResult(int player, int gameId, int score, ServerTime now) {
    GameRow game = RequirePlayable(player, gameId, now);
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
        CountGame(game, Points::Move);
        _tables.notifications.Add(other.account, NotificationTable::Result);
    }
    _tables.games.Save(game);
    return game;
}

void VersusReferee::HoldTurnsCutByTheStop() {
    for (const GameRow& game : TurnsCutByTheStop()) {
        _tables.games.Save(game);
    }
}

bool VersusReferee::AnyTurnCutByTheStop() {
    return !TurnsCutByTheStop().empty();
}

std::vector<GameRow> VersusReferee::TurnsCutByTheStop() {
    const ServerTime lastRunningAt = _tables.runs.LastRunningAt();
    std::vector<GameRow> cut;
    for (GameRow& game : _tables.games.OpenTurns()) {
        bool isCut = false;
        for (GameSeat* seat : {&game.creator, &game.opponent}) {
            if (HasTurn(*seat) && DeadlineOf(game, *seat) > lastRunningAt) {
                seat->resumedAt = GameSeat::AwaitsPlayer;
                isCut = true;
            }
        }
        if (isCut) {
            cut.push_back(game);
        }
    }
    return cut;
}

void VersusReferee::Heard(int player, ServerTime now) {
    _tables.games.Resume(player, now);
}

void VersusReferee::CloseDueGames(ServerTime now) {
    for (auto& [game, dueAt] : DueGames(now)) {
        Abort(game, dueAt, WinnerOfUnfinished(game), HasPosted(game) ? Points::Move : Points::Stay);
    }
}

void VersusReferee::NoteRunning(ServerTime now) {
    if (MustNoteRunning()) {
        _tables.runs.SetLastRunningAt(now);
    }
}

bool VersusReferee::MustNoteRunning() {
    return _tables.games.AnyTurnUnderWay();
}

bool VersusReferee::IsUpToDate(std::optional<int> player, ServerTime now) {
    return !(player && _tables.games.AwaitsPlayer(*player)) && DueGames(now).empty();
}

std::vector<std::pair<GameRow, ServerTime>> VersusReferee::DueGames(ServerTime now) {
    std::vector<std::pair<GameRow, ServerTime>> due;
    for (GameRow& game : _tables.games.OpenPast(LivingGamesMadeAfter(now), RunningTurnsBegunAfter(now))) {
        if (const std::optional<ServerTime> dueAt = DueAt(game, now)) {
            due.emplace_back(std::move(game), *dueAt);
        }
    }
    return due;
}

void VersusReferee::EndFriendship(int player, int friendId, ServerTime now) {
    _tables.friends.Unfriend(player, friendId);
    // The game shows a challenge only between friends. One that it no longer shows costs nobody anything, and
    // ending a friendship is no way to take or to dodge points: the one who ends it leaves, without points.
    for (GameRow& game : _tables.games.OpenChallengesBetween(player, friendId)) {
        Abort(game, now, friendId, Points::Stay);
    }
}

void VersusReferee::EndFriendships(int player, ServerTime now) {
    for (const int friendId : _tables.friends.FriendsOf(player)) {
        EndFriendship(player, friendId, now);
    }
}

GameRow VersusReferee::Open(int creator, int challenged, ServerTime now) {
    GameRow game{
        .creator = {.account = creator, .state = SeatState::Joined, .joinedAt = now},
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

GameRow VersusReferee::RequirePlayable(int player, int gameId, ServerTime now) {
    std::optional<GameRow> game = _tables.games.Find(gameId);
    if (!game || SeatOf(*game, player).account != player) {
        throw ApiRefusal::NotFound();
    }
    const GameSeat& seat = SeatOf(*game, player);
    if (seat.state == SeatState::Posted) {
        throw ApiRefusal(ApiStatus::Conflict, "result_already_posted");
    }
    // A seat that has left stays out, also while the game waits for the other seat's turn to end.
    const bool isNewSeat = seat.state == SeatState::Waiting && now >= EndOfLife(*game);
    if (game->completed || HasLeft(*game, seat, now) || isNewSeat) {
        throw ApiRefusal(ApiStatus::Conflict, "game_closed");
    }
    return *game;
}

ServerTime VersusReferee::DeadlineOf(const GameRow& game, const GameSeat& seat) {
    const ServerTime ownTurnEnd = EndOfTurn(std::max(seat.joinedAt, seat.startedAt));
    switch (seat.resumedAt) {
        case 0: return ownTurnEnd;
        case GameSeat::AwaitsPlayer: return std::max(ownTurnEnd, EndOfLife(game));
        default: return std::max(ownTurnEnd, std::min(EndOfTurn(seat.resumedAt), EndOfLife(game)));
    }
}

bool VersusReferee::HasLeft(const GameRow& game, const GameSeat& seat, ServerTime now) {
    return HasTurn(seat) && now >= DeadlineOf(game, seat);
}

std::optional<ServerTime> VersusReferee::DueAt(const GameRow& game, ServerTime now) {
    // Due from the three-day mark or the first seat's leaving, whichever comes first, but not while a seat is
    // in its turn. A seat that has posted since did so before the game was due, so its post ends a wait too.
    ServerTime endOfLife = EndOfLife(game);
    ServerTime endOfTurns = game.updatedAt;
    for (const GameSeat* seat : {&game.creator, &game.opponent}) {
        if (HasTurn(*seat)) {
            endOfLife = std::min(endOfLife, DeadlineOf(game, *seat));
            endOfTurns = std::max(endOfTurns, DeadlineOf(game, *seat));
        }
    }
    const ServerTime dueAt = std::max(endOfLife, endOfTurns);
    return dueAt <= now ? std::optional(dueAt) : std::nullopt;
}

void VersusReferee::Abort(GameRow& game, ServerTime at, int winner, Points points) {
    game.completed = true;
    game.aborted = true;
    game.updatedAt = at;
    game.winner = winner;
    _tables.notifications.Add(game.creator.account, NotificationTable::Result);
    if (game.opponent.account != 0) {
        _tables.notifications.Add(game.opponent.account, NotificationTable::Result);
        // The history knows an aborted game by the scores 1 and 2, the lower for the winner, and tells each
        // player who is not its winner that they gave up. So it reads right also when neither posted a
        // result.
        const bool opponentWon = winner == game.opponent.account;
        game.creator.score = opponentWon ? 2 : 1;
        game.opponent.score = opponentWon ? 1 : 2;
    }
    if (winner != 0) {
        CountGame(game, points);
    }
    _tables.games.Save(game);
}

void VersusReferee::CountGame(const GameRow& game, Points points) {
    constexpr int WinPoints = 20;
    constexpr int LossPoints = -10;
    for (const int player : {game.creator.account, game.opponent.account}) {
        const bool won = player == game.winner;
        const bool lost = player == game.Loser();
        const int moved = points == Points::Stay ? 0 : won ? WinPoints : lost ? LossPoints : 0;
        _tables.accounts.CountGame(player, moved, won);
    }
}

}  // namespace glintfall
