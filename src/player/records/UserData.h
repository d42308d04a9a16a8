// A player's profile, as the device and the server both keep it, and what is known of a friend's.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "player/records/ExtraData.h"

namespace glintfall {

class Clock;

/// The best result of one level.
struct LevelData {
    int maxPoints = 0;
    int buckets = 0;
    /// From 1.
    int level = 0;
    int attempt = 0;

    GLINTFALL_RECORD(maxPoints, buckets, level, attempt)
    bool operator==(const LevelData&) const = default;
};

struct UserData {
    int avatar = 0;
    int coins = 0;
    std::string createdAt;
    /// The highest level the player may play, from 1.
    int currentLevel = 0;
    /// An array of one in every form of the profile.
    std::array<ExtraData, 1> extraData;
    std::string facebookId;
    std::string fbImageUrl;
    std::string fbName;
    int gamesPlayedCount = 0;
    int gamesWonCount = 0;
    /// 0 until the server has created the user.
    int id = 0;
    std::string language;
    /// The name of the versus rank.
    std::string level;
    /// The record of level n is at index n - 1.
    std::vector<LevelData> levelData;
    int levelRefer = 0;
    /// Versus points.
    int score = 0;
    /// The name of the best versus rank reached.
    std::string topLevel;
    int topLevelRefer = 0;
    std::string updatedAt;
    /// The time of the last save, in ISO 8601: local on the device, UTC from the server.
    std::string userUpdatedAt;
    std::string username;

    GLINTFALL_RECORD(avatar, coins, createdAt, currentLevel, extraData, facebookId, fbImageUrl, fbName,
                     gamesPlayedCount, gamesWonCount, id, language, level, levelData, levelRefer, score,
                     topLevel, topLevelRefer, updatedAt, userUpdatedAt, username)
    bool operator==(const UserData&) const = default;

    /// Reads the server's user object, or throws `JsonError`. For `globals` see `ExtraData::CreateFromJSON`.
    static UserData CreateFromJSON(const Json& json, const Globals& globals);
    /// The two parts that travel as JSON inside a text.
    std::string ConvertExtraDataArrayToString() const;
    std::string ConvertLevelDataArrayToString() const;

    /// `userUpdatedAt` as a local time, or the earliest date if it cannot be read.
    DateTime LastSaved(const Clock& clock) const;
};

struct FriendData {
    int avatar = 0;
    int currentLevel = 0;
    std::string facebookId;
    std::string fbImageUrl;
    std::string fbName;
    int id = 0;
    std::string level;
    std::vector<LevelData> levelData;
    int score = 0;
    std::string topLevel;
    std::string username;
    std::string gamesWonCount;
    glintfall::ExtraData ExtraData;

    /// Reads an element of a friend list, like `UserData::CreateFromJSON`.
    static FriendData CreateFromJson(const Json& json, const Globals& globals);
};

/// An incoming friend request.
struct FriendRequestData {
    int Id = 0;
    UserData userData;
};

}  // namespace glintfall
