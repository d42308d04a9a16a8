/*
 * Pairs each path with a handler for its reply, composed from the `ServerReply` helpers; nothing
 * is sent here.
 */
#include "online/RankListRequests.h"

#include "online/UrlText.h"

namespace glintfall::RankListRequests {

Request LoadTopListRequest(const std::string& rank,
                           std::function<void(const std::vector<UserDataResponse>&)> onFinish,
                           ErrorHandler onError) {
    // `onError` is copied here, because the return statement below moves the original into
    // `ReportShort`.
    const auto onAnswered = [onFinish = std::move(onFinish), onError](const std::string& body) {
        std::vector<UserDataResponse> users;
        if (!AppendElements(body, users, ReadRecord<UserDataResponse>)) {
            onError("");
        }
        onFinish(users);
    };
    return {"v1/statistics/toplist?rank=" + PercentEncode(rank),
            OnBody(onAnswered, ReportShort(std::move(onError)))};
}

Request GetRankPointsRequest(std::function<void(const UserDataResponse&)> onFinish, ErrorHandler onError) {
    const auto read = [](const std::string& body) {
        // A body that is not an object throws, and `OnRead` then reports a failure with an error
        // but no body, so `ReportShort` gives `onError` an empty text.
        return ReadRecord<UserDataResponse>(ParseObjectReply(body));
    };
    return {"v1/statistics/rank", OnRead(read, std::move(onFinish), ReportShort(std::move(onError)))};
}

}  // namespace glintfall::RankListRequests
