// The two requests behind the rankings: where each goes, and how its reply is read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/ServerReply.h"

namespace glintfall::RankListRequests {

/// A GET below the server's base address.
struct Request {
    std::string path;
    ReplyHandler onReply;
};

// In both, `onError` gets the server's code, or an empty text.

/// A list that can only partly be read calls `onError`, and then `onFinish` with that part.
Request LoadTopListRequest(const std::string& rank,
                           std::function<void(const std::vector<UserDataResponse>&)> onFinish,
                           ErrorHandler onError);
Request GetRankPointsRequest(std::function<void(const UserDataResponse&)> onFinish, ErrorHandler onError);

}  // namespace glintfall::RankListRequests
