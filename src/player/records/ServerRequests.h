// The bodies of requests to the game server, each written with `WriteRecord`. Ids travel as decimal texts.
#pragma once

#include <string>

#include "player/records/UserData.h"

namespace glintfall {

/// The profile push, and the check of a social id.
struct UpdateUserData {
    int avatar = 0;
    int coins = 0;
    int currentLevel = 0;
    std::string extraData;
    std::string levelData;
    std::string username;
    std::string facebookId;
    std::string fbImageUrl;
    std::string fbName;

    GLINTFALL_RECORD(avatar, coins, currentLevel, extraData, levelData, username, facebookId, fbImageUrl,
                     fbName)

    /// A snapshot of the profile.
    static UpdateUserData From(const UserData& user);
    std::string SaveToString() const;
};

struct ChangeUserData {
    std::string changeTo;
    std::string facebookId;
    std::string fbImageUrl;
    std::string fbName;
    std::string invalidateUser;

    GLINTFALL_RECORD(changeTo, facebookId, fbImageUrl, fbName, invalidateUser)
};

/// Names the other player of a challenge, a friend request or a history.
struct FriendIdPostData {
    std::string friendId;

    GLINTFALL_RECORD(friendId)
};
using GameRequestToOpponent = FriendIdPostData;
using FriendRequestPostData = FriendIdPostData;
using FriendHistoryPostData = FriendIdPostData;

struct AcceptFriendRequest {
    std::string friendRequestId;

    GLINTFALL_RECORD(friendRequestId)
};

struct SearchUserPostData {
    /// The name searched for.
    std::string data;

    GLINTFALL_RECORD(data)
};

struct RandomOpponentGameResult {
    /// The moves or seconds the player needed.
    int data = 0;

    GLINTFALL_RECORD(data)
};

struct RegistrationPushNotificationData {
    std::string platform = "android";
    /// The push registration id.
    std::string token;

    GLINTFALL_RECORD(platform, token)
};

struct UpdatePushNotificationData {
    std::string token;

    GLINTFALL_RECORD(token)
};

}  // namespace glintfall
