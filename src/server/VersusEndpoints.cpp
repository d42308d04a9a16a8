/*
 * Answers a player's versus-game and ranking calls with JSON. The handlers that change a game pass
 * the caller's account and the call's time to the referee, which applies the rules and throws the
 * refusals; the listing handlers read the tables directly. The game rows from both paths end in
 * `GameToJson`.
 */
#include "server/ApiEndpoints.h"
#include "server/ApiJson.h"

namespace glintfall::Endpoints {
namespace {

// The body is read only if it has the key, so a missing `friendId` is no error: in `CreateGame` it
// chooses a random opponent over a challenge.
std::optional<int> NamedFriend(const ApiCall& call) {
    return call.body.Has("friendId") ? std::optional(call.BodyId("friendId")) : std::nullopt;
}

JsonArray GamesToJson(const std::vector<GameRow>& games, AccountTable& accounts) {
    return JsonArray::Of(games, [&](const GameRow& game) { return GameToJson(game, accounts); });
}

}  // namespace

JsonValue CreateGame(const ApiCall& call) {
    const std::optional<int> friendId = NamedFriend(call);
    const GameRow game = friendId ? call.referee.Challenge(call.caller.account, *friendId, call.now)
                                  : call.referee.FindOpponent(call.caller.account, call.now);
    return GameToJson(game, call.tables.accounts);
}

JsonValue StartGame(const ApiCall& call) {
    return GameToJson(call.referee.Start(call.caller.account, call.pathId, call.now), call.tables.accounts);
}

JsonValue PostResult(const ApiCall& call) {
    // The range is not checked here: the referee refuses 0 and below, after its checks of the game
    // itself.
    const int score = call.body["data"].AsInt();
    const GameRow game = call.referee.PostResult(call.caller.account, call.pathId, score, call.now);
    return GameToJson(game, call.tables.accounts);
}

JsonValue ListOpenGames(const ApiCall& call) {
    return GamesToJson(call.tables.games.OpenGamesOf(call.caller.account), call.tables.accounts);
}

JsonValue ListHistory(const ApiCall& call) {
    return GamesToJson(call.tables.games.HistoryOf(call.caller.account, NamedFriend(call)),
                       call.tables.accounts);
}

JsonValue GetTopList(const ApiCall& call) {
    const auto name = call.request.query.find("rank");
    const auto tier = name == call.request.query.end() ? std::nullopt : TierNamed(name->second);
    // A missing `rank` and a name for which `TierNamed` gives nothing are refused alike.
    if (!tier) {
        throw ApiRefusal::BadRequest();
    }
    AccountTable& accounts = call.tables.accounts;
    // Places follow the order of `TopOf`, from 1: ids 7, 4, 9 get 1, 2, 3. The query's `rank`
    // names a tier, the answer's is this number.
    int place = 0;
    return JsonArray::Of(accounts.TopOf(*tier),
                         [&](int id) { return UserToJson(accounts.Get(id)).Add("rank", ++place); });
}

JsonValue GetRank(const ApiCall& call) {
    const AccountRow account = call.tables.accounts.Get(call.caller.account);
    return UserToJson(account).Add("rank", call.tables.accounts.PlaceOf(account));
}

}  // namespace glintfall::Endpoints
