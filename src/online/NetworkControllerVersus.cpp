// Versus games, their history and the rankings.
#include "online/NetworkController.h"
#include "online/RankListRequests.h"
#include "online/ServerReply.h"
#include "player/Player.h"

namespace glintfall {
namespace {

/// Keeps the store small, whatever becomes of the accounts whose results wait.
constexpr size_t MaxUnsentResults = 16;

// Throws JsonError when the body cannot be read as a game, and SettlementOf relies on that to tell
// a foreign page from the server's own answer.
RandomOpponentGameData ReadGame(const std::string& body) {
    return RandomOpponentDataGame(ParseObjectReply(body));
}

// Shared by the first post and by the repeats, so both reach the same address: game 7 gives
// v1/games/7/result.
std::string ResultPath(int gameId) {
    return fmt::format("v1/games/{}/result", gameId);
}

// The points are left out of the comparison, so a later result of the same game replaces the one
// kept, and a settled post removes the entry whatever its points. Server and user belong to the
// key because a store can hold results of several accounts.
bool IsSameGame(const UnsentResult& one, const UnsentResult& other) {
    return one.server == other.server && one.userId == other.userId && one.gameId == other.gameId;
}

/// What the server did with the posted result of game `gameId`: "took" it, answering with that game, or
/// "refused" it in its own words. Empty for any other reply (no connection, a time-out, a 5xx, somebody
/// else's page, any object that is not that game), after which the result is sent again.
std::string SettlementOf(const HttpResponse& response, int gameId) {
    // A success status alone does not settle anything: after a post for game 7, the body must read
    // as game 7. A success with another body ends in the empty answer and is not examined for a
    // refusal.
    if (!response.Failed()) {
        try {
            if (ReadGame(response.body).gameId == gameId) {
                return "took";
            }
        } catch (const JsonError&) {
            // Not the server's own reply.
        }
    } else if (const std::string code = ServerRefusal(response); !code.empty()) {
        // The fixed word keeps the text from being empty, which would mean "send again". A code of
        // "closed" becomes "refused (closed)", which fits into the log line in
        // SettlingUnsentResult.
        return fmt::format("refused ({})", code);
    }
    return "";
}

}  // namespace

// Names no opponent in the request. RequestOnGameToOpponent posts to the same path with one in the
// body.
void NetworkController::GetRandomOpponent(int timeout) {
    QueueRequest({
        .name = "GetRandomOpponent",
        .method = HttpMethod::Post,
        .path = "v1/games",
        .timeout = timeout,
        .onLoginError = Raising(OnGetRandomOpponentFailed),
        .onReply =
            OnRead(ReadGame, Raising(OnGetRandomOpponentCompleted), Raising(OnGetRandomOpponentFailed)),
    });
}

void NetworkController::RequestOnGameToOpponent(int opponentId, Callback<const Game&> onFinish,
                                                ErrorCallback onError, int timeout) {
    // A failed login, a refusal and an unreadable reply are separate ways to fail, so onError is
    // copied into three handlers. The success callback has one user and is moved.
    QueueRequest({
        .name = "RequestOnGameToOpponent",
        .method = HttpMethod::Post,
        .path = "v1/games",
        .body = WriteRecord(GameRequestToOpponent{std::to_string(opponentId)}).Text(),
        .timeout = timeout,
        .onLoginError = onError,
        .onReply = UnlessRefused(onError, OnRead(ReadGame, std::move(onFinish), ReportShort(onError))),
    });
}

void NetworkController::GetOpponents(int timeout) {
    const auto onAnswered = [this](const std::string& body) {
        // This reply counts as a failure, so listeners of OnGetOpponents do not mistake it for a
        // list of games.
        if (body == "null") {
            OnGetOpponentsError.Raise();
            return;
        }
        std::vector<Game> games;
        AppendElements(body, games, RandomOpponentDataGame);
        OnGetOpponents.Raise(games);
    };
    QueueRequest({
        .name = "GetOpponents",
        .path = "v1/games",
        .timeout = timeout,
        .onLoginError = Raising(OnGetOpponentsError),
        .onReply = OnBody(onAnswered, Raising(OnGetOpponentsError)),
    });
}

void NetworkController::StartRandomOpponentGame(int gameId, int timeout) {
    QueueRequest({
        .name = "StartRandomOpponentGame",
        .method = HttpMethod::Post,
        .path = fmt::format("v1/games/{}/start", gameId),
        .timeout = timeout,
        .onLoginError = [this](const std::string&) { OnStartRandomOpponentGameFailed.Raise(""); },
        .onReply = OnRead(ReadGame, Raising(OnStartRandomOpponentGameCompleted),
                          [this](const HttpResponse& response) {
                              // ServerRefusal is empty unless the server refused in its own words,
                              // so listeners get a code for a refusal and an empty text for a lost
                              // connection.
                              OnStartRandomOpponentGameFailed.Raise(ServerRefusal(response));
                          }),
    });
}

// Stores the result, queues the post, and lets the reply decide whether the stored entry goes. A
// failed login does not pass through SettlingUnsentResult, so the entry stays for
// PostUnsentResults.
void NetworkController::ResultRandomOpponentGame(int gameId, int points, int timeout) {
    Log::Info("Post data in Result Random Opponent Game");
    // Before it is sent: the reply may never come, nor the end of this run.
    std::optional<UnsentResult> unsent = KeepUnsentResult(gameId, points);
    QueueRequest({
        .name = "ResultRandomOpponentGame",
        .method = HttpMethod::Post,
        .path = ResultPath(gameId),
        .body = WriteRecord(RandomOpponentGameResult{points}).Text(),
        .timeout = timeout,
        .onLoginError = [this](const std::string&) { OnPostResultRandomOpponentGameFailed.Raise(""); },
        .onReply = SettlingUnsentResult(
            std::move(unsent), OnRead(ReadGame, Raising(OnPostResultRandomOpponentGameCompleted),
                                      [this](const HttpResponse& response) {
                                          // Raised after the store has been dealt with. An empty
                                          // text here means that no refusal came, so a stored
                                          // result is still waiting.
                                          OnPostResultRandomOpponentGameFailed.Raise(ServerRefusal(response));
                                      })),
    });
}

// Sends directly, without the login handling that QueueRequest is given elsewhere, so it needs a
// token beforehand and gives up without one. The results stay stored until a reply settles them.
void NetworkController::PostUnsentResults() {
    _session.AdoptStoredToken();
    if (_session.Token().empty()) {
        return;
    }
    for (const UnsentResult& result : _player.GetGlobals().UnsentResults()) {
        // The request is made with the current session, so a result of another account or server
        // would be posted in the wrong name. It is passed over but stays in the store.
        if (!IsOfAccountInUse(result)) {
            continue;
        }
        Log::Info("Posting again the result of versus game {}", result.gameId);
        // A name of its own, so that neither this nor a match's post supersedes the other.
        _requests.Send(fmt::format("PostUnsentResult {}", result.gameId),
                       _session.CreateRequest(HttpMethod::Post, ResultPath(result.gameId),
                                              WriteRecord(RandomOpponentGameResult{result.points}).Text(),
                                              DefaultTimeout),
                       SettlingUnsentResult(result, [](const HttpResponse&) {}));
    }
}

// Returns the entry that the reply must settle, or nothing when there is no token. In that case
// the result is still posted by the caller, but no copy is left to repeat.
std::optional<UnsentResult> NetworkController::KeepUnsentResult(int gameId, int points) {
    _session.AdoptStoredToken();
    if (_session.Token().empty()) {
        return std::nullopt;
    }
    const UnsentResult result = {
        .server = _session.Identity(), .userId = User().id, .gameId = gameId, .points = points};
    Globals& globals = _player.GetGlobals();
    std::vector<UnsentResult> results = globals.UnsentResults();
    // Removing the earlier entry first keeps one per game and moves the game to the back, as the
    // newest. With 16 stored, a repeated game goes from 16 to 15 and back to 16, so no other
    // result is lost.
    std::erase_if(results, [&](const UnsentResult& kept) { return IsSameGame(kept, result); });
    results.push_back(result);
    // New entries go to the back, so the front is the oldest. A seventeenth game makes the size
    // 17, and one removal brings it back to 16.
    if (results.size() > MaxUnsentResults) {
        Log::Warning("The result of versus game {} is given up unsent, to make room", results.front().gameId);
        results.erase(results.begin());
    }
    globals.SetUnsentResults(results);
    return result;
}

// Wraps a reply handler so that the stored entry is settled before the handler runs. The result is
// captured by value, since the reply comes after the caller has returned. Without a result the
// wrapper merely passes the reply on.
ReplyHandler NetworkController::SettlingUnsentResult(std::optional<UnsentResult> result,
                                                     ReplyHandler onReply) {
    return [this, result = std::move(result), onReply = std::move(onReply)](const HttpResponse& response) {
        if (result) {
            if (const std::string settlement = SettlementOf(response, result->gameId); settlement.empty()) {
                Log::Info("The result of versus game {} is kept, to be posted again", result->gameId);
            } else {
                Log::Info("The server {} the result of versus game {}", settlement, result->gameId);
                // The store is read again at this point, because results may have been added or
                // settled while the request was under way. Writing back an earlier list would undo
                // those changes.
                std::vector<UnsentResult> results = _player.GetGlobals().UnsentResults();
                std::erase_if(results, [&](const UnsentResult& kept) { return IsSameGame(kept, *result); });
                _player.GetGlobals().SetUnsentResults(results);
            }
        }
        // Runs whether or not the result was settled, so the caller's events do not depend on the
        // store.
        onReply(response);
    };
}

bool NetworkController::IsOfAccountInUse(const UnsentResult& result) const {
    return result.server == _session.Identity() && result.userId == User().id;
}

// ForgetAccount must call this before it resets the id in the player's record: the match is made
// on that id, and afterwards the old account's results would no longer be found.
void NetworkController::DropUnsentResults() {
    std::vector<UnsentResult> results = _player.GetGlobals().UnsentResults();
    if (const size_t dropped =
            std::erase_if(results, [this](const UnsentResult& result) { return IsOfAccountInUse(result); })) {
        Log::Info("{} unsent versus results go with the account", dropped);
        _player.GetGlobals().SetUnsentResults(results);
    }
}

// A negative friendId asks for all games: -1 sends an empty body and uses the general events,
// while 12 sends that id and uses the friend events. Zero counts as a friend's id.
void NetworkController::LoadMultiplayerHistory(int friendId, int timeout) {
    const bool allGames = friendId < 0;
    // These references name events that are members of the controller, so the reply handler may
    // capture them although the locals end with this call.
    auto& loaded = allGames ? MultiplayerHistotyLoaded : FriendHistoryLoaded;
    auto& failed = allGames ? MultiplayerHistoryLoadError : FriendHistoryLoadError;
    const auto onAnswered = [allGames, &loaded, &failed](const std::string& body) {
        if (allGames && body == "null") {
            failed.Raise(body);
            return;
        }
        std::vector<RandomOpponentResponse> games;
        // A list that cannot be read in full is emptied, so listeners get no partial history. It
        // is still reported as loaded, not as failed.
        if (!AppendElements(body, games, ReadRecord<RandomOpponentResponse>)) {
            games.clear();
        }
        loaded.Raise(games);
    };
    QueueRequest({
        .name = allGames ? "LoadMultiplayerHistory" : "LoadFriendHistory",
        .method = HttpMethod::Post,
        .path = "v1/games/history",
        .body = allGames ? "" : WriteRecord(FriendHistoryPostData{std::to_string(friendId)}).Text(),
        .timeout = timeout,
        .onLoginError = Raising(failed),
        .onReply = OnBody(onAnswered, ReportShort(Raising(failed))),
    });
}

// RankListRequests supplies the path together with the handler that reads its reply. The error
// event is given twice, because a failed login never reaches that handler.
void NetworkController::LoadTopList(const std::string& rank, int timeout) {
    auto request =
        RankListRequests::LoadTopListRequest(rank, Raising(LoadedTopList), Raising(LoadTopListError));
    QueueRequest({
        .name = "LoadTopList",
        .path = std::move(request.path),
        .timeout = timeout,
        .onLoginError = Raising(LoadTopListError),
        .onReply = std::move(request.onReply),
    });
}

void NetworkController::LoadUserRank(int timeout) {
    auto request =
        RankListRequests::GetRankPointsRequest(Raising(LoadedUserRank), Raising(LoadUserRankError));
    QueueRequest({
        .name = "LoadUserRank",
        .path = std::move(request.path),
        .timeout = timeout,
        .onLoginError = Raising(LoadUserRankError),
        .onReply = std::move(request.onReply),
    });
}

}  // namespace glintfall
