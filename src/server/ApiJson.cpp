/*
 * Turns account and game rows into the JSON objects that the server sends, without changing any
 * table. Full users, alone or inside a game, come from one builder that is told the tier to show,
 * because a game's creator appears in the tier stored with the game, not in the one their score
 * gives now. Players of a game are fetched with Get, so a game with a retired player can still be
 * written.
 */
#include "server/ApiJson.h"

#include "base/DateTime.h"

namespace glintfall {
namespace {

/// "2026-03-02T12:00:00Z", or empty for what has not happened yet.
std::string TimeText(ServerTime time) {
    return time == 0 ? "" : DateTime::FromUnixSeconds(time).ToIso() + "Z";
}

// The given tier decides only "level" and "levelRefer". The score and the top tier come from the
// account, so the score sent may lie outside the tier shown.
JsonObject UserInTier(const AccountRow& account, int tier, const SavedProgress& progress) {
    const int topTier = TierOfScore(account.topScore);
    JsonObject user;
    // ServerTiers is indexed from 0, but the two "Refer" numbers count from 1: index 2 is sent as
    // 3.
    user.Add("id", account.id)
        .Add("createdAt", TimeText(account.createdAt))
        .Add("updatedAt", TimeText(account.pushedAt))
        .Add("userUpdatedAt", TimeText(account.pushedAt))
        .Add("username", account.name)
        .Add("avatar", account.avatar)
        .Add("language", "")
        .Add("facebookId", account.social.id)
        .Add("fbImageUrl", account.social.imageUrl)
        .Add("fbName", account.social.name)
        .Add("score", account.score)
        .Add("gamesPlayedCount", account.gamesPlayed)
        .Add("gamesWonCount", account.gamesWon)
        .Add("level", ServerTiers[tier].name)
        .Add("levelRefer", tier + 1)
        .Add("topLevel", ServerTiers[topTier].name)
        .Add("topLevelRefer", topTier + 1)
        .Add("coins", account.coins)
        .Add("currentLevel", account.currentLevel)
        .Add("extraData", progress.extraData)
        .Add("levelData", progress.levelData);
    return user;
}

}  // namespace

JsonObject UserToJson(const AccountRow& account, const SavedProgress& progress) {
    return UserInTier(account, TierOfScore(account.score), progress);
}

// These keys begin with capitals, unlike those of UserToJson, and JSON keys are case-sensitive, so
// one form cannot stand in for the other.
JsonObject SearchHitToJson(const AccountRow& account) {
    return JsonObject()
        .Add("ID", account.id)
        .Add("Username", account.name)
        .Add("Level", ServerTiers[TierOfScore(account.score)].name)
        .Add("Score", account.score);
}

JsonObject GameToJson(const GameRow& game, AccountTable& accounts) {
    JsonObject json;
    json.Add("id", game.id)
        .Add("createdAt", TimeText(game.createdAt))
        .Add("updatedAt", TimeText(game.updatedAt))
        .Add("creatorId", game.creator.account)
        .Add("opponentId", game.opponent.account)
        // Both players pick the level by the creator's tier, so it must not change between their turns.
        .Add("creator", UserInTier(accounts.Get(game.creator.account), game.tier, {}));
    // Account 0 marks a seat that nobody has taken. "opponentId" is then sent as 0, and the
    // "opponent" object is left out because there is no account to fetch.
    if (game.opponent.account != 0) {
        json.Add("opponent", UserToJson(accounts.Get(game.opponent.account)));
    }
    // The states go out as the enumerators' numbers, so renumbering SeatState would change the
    // reply. "accepted" is not stored but derived: any opponent state other than Waiting counts. A
    // game that is not a challenge passes 0 as its request time, which becomes an empty text.
    json.Add("lostId", game.Loser())
        .Add("wonId", game.winner)
        .Add("stateCreator", static_cast<int>(game.creator.state))
        .Add("stateOpponent", static_cast<int>(game.opponent.state))
        .Add("scoreCreator", game.creator.score)
        .Add("scoreOpponent", game.opponent.score)
        .Add("startTimeCreator", TimeText(game.creator.startedAt))
        .Add("startTimeOpponent", TimeText(game.opponent.startedAt))
        .Add("fromFriendRequest", game.challenge)
        .Add("accepted", game.opponent.state != SeatState::Waiting)
        .Add("friendRequestTime", TimeText(game.challenge ? game.createdAt : 0))
        .Add("type", game.timed ? "time" : "moves")
        .Add("mapId", game.map)
        .Add("levelId", 0)  // Only the game has the tables that lead from a map index to a level.
        .Add("completed", game.completed)
        .Add("autoCompleted", game.aborted);
    return json;
}

}  // namespace glintfall
