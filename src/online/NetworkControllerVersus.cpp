// Versus games, their history and the rankings.
#include "online/NetworkController.h"
#include "online/RankListRequests.h"
#include "online/ServerReply.h"

namespace glintfall {
namespace {

RandomOpponentGameData ReadGame(const std::string& body) {
    return RandomOpponentDataGame(ParseObjectReply(body));
}

}  // namespace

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
        .onLoginError = Raising(OnStartRandomOpponentGameFailed),
        .onReply = OnRead(ReadGame, Raising(OnStartRandomOpponentGameCompleted),
                          Raising(OnStartRandomOpponentGameFailed)),
    });
}

void NetworkController::ResultRandomOpponentGame(int gameId, int points, int timeout) {
    Log::Info("Post data in Result Random Opponent Game");
    QueueRequest({
        .name = "ResultRandomOpponentGame",
        .method = HttpMethod::Post,
        .path = fmt::format("v1/games/{}/result", gameId),
        .body = WriteRecord(RandomOpponentGameResult{points}).Text(),
        .timeout = timeout,
        .onLoginError = Raising(OnPostResultRandomOpponentGameFailed),
        .onReply = OnRead(ReadGame, Raising(OnPostResultRandomOpponentGameCompleted),
                          Raising(OnPostResultRandomOpponentGameFailed)),
    });
}

void NetworkController::LoadMultiplayerHistory(int friendId, int timeout) {
    const bool allGames = friendId < 0;
    const auto onAnswered = [this, allGames](const std::string& body) {
        if (allGames && body == "null") {
            MultiplayerHistoryLoadError.Raise(body);
            return;
        }
        std::vector<RandomOpponentResponse> games;
        if (!AppendElements(body, games, ReadRecord<RandomOpponentResponse>)) {
            games.clear();
        }
        MultiplayerHistotyLoaded.Raise(games);
    };
    QueueRequest({
        .name = "LoadMultiplayerHistory",
        .method = HttpMethod::Post,
        .path = "v1/games/history",
        .body = allGames ? "" : WriteRecord(FriendHistoryPostData{std::to_string(friendId)}).Text(),
        .timeout = timeout,
        .onLoginError = Raising(MultiplayerHistoryLoadError),
        .onReply = OnBody(onAnswered, ReportShort(Raising(MultiplayerHistoryLoadError))),
    });
}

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
