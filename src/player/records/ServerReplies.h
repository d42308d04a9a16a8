// The game server's replies, each read with `ReadRecord`.
#pragma once

#include <cstdint>
#include <string>

#include "player/records/Record.h"

namespace glintfall {

/// One hit of a search for players.
struct SearchUserData {
    int ID = 0;
    std::string Username;
    std::string Level;
    int64_t Score = 0;

    GLINTFALL_RECORD(ID, Username, Level, Score)
};

/// A user as rankings and versus games show one.
struct UserDataResponse {
    int id = 0;
    std::string createdAt;
    std::string updatedAt;
    std::string username;
    std::string email;
    std::string language;
    bool guest = false;
    std::string facebookId;
    std::string fbImageUrl;
    int avatar = 0;
    std::string fbName;
    bool isVerified = false;
    std::string verifyCode;
    std::string extraData;
    std::string userUpdatedAt;
    int score = 0;
    int gamesPlayedCount = 0;
    int gamesWonCount = 0;
    int currentLevel = 0;
    std::string level;
    int levelRefer = 0;
    std::string levelData;
    std::string topLevel;
    int topLevelRefer = 0;
    std::string achievementData;
    std::string treasureData;
    std::string pergamentData;
    int coins = 0;
    int rank = 0;

    GLINTFALL_RECORD(id, createdAt, updatedAt, username, email, language, guest, facebookId, fbImageUrl,
                     avatar, fbName, isVerified, verifyCode, extraData, userUpdatedAt, score,
                     gamesPlayedCount, gamesWonCount, currentLevel, level, levelRefer, levelData, topLevel,
                     topLevelRefer, achievementData, treasureData, pergamentData, coins, rank)
};

/// The check of a social id: with no `errors` the id is free, otherwise `user` holds it.
struct UserErrorResponse {
    std::string errors;
    UserDataResponse user;

    GLINTFALL_RECORD(errors, user)
};

/// A versus game. `opponentId` is 0 while nobody has joined.
struct RandomOpponentResponse {
    int id = 0;
    std::string createdAt;
    std::string updatedAt;
    int creatorId = 0;
    int opponentId = 0;
    UserDataResponse creator;
    UserDataResponse opponent;
    int lostId = 0;
    int wonId = 0;
    int stateCreator = 0;
    int stateOpponent = 0;
    int scoreCreator = 0;
    int scoreOpponent = 0;
    std::string startTimeCreator;
    std::string startTimeOpponent;
    bool fromFriendRequest = false;
    bool accepted = false;
    std::string friendRequestTime;
    std::string type;
    int mapId = 0;
    int levelId = 0;
    bool completed = false;
    bool autoCompleted = false;

    GLINTFALL_RECORD(id, createdAt, updatedAt, creatorId, opponentId, creator, opponent, lostId, wonId,
                     stateCreator, stateOpponent, scoreCreator, scoreOpponent, startTimeCreator,
                     startTimeOpponent, fromFriendRequest, accepted, friendRequestTime, type, mapId, levelId,
                     completed, autoCompleted)
};

/// A versus game flattened for the screens. The "player" is the game's creator, whoever is looking.
struct RandomOpponentGameData {
    int gameId = 0;
    std::string playerName;
    std::string playerPoints;
    std::string playerWon;
    std::string playerRank;
    std::string playerBestRank;
    int playerAvatar = 0;
    std::string playerFBId;
    std::string opponetName;
    std::string opponentPoints;
    std::string opponentWon;
    std::string opponentRank;
    std::string opponentBestRank;
    int opponentAvatar = 0;
    std::string opponentFBId;
    int mapId = 0;
    int levelId = 0;
    std::string type;
    int stateCreator = 0;
    int stateOpponent = 0;
    int opponentId = 0;
    int creatorId = 0;
    int scoreOpponent = 0;
    int scoreCreator = 0;
    /// A challenge to a friend, and not a random game.
    bool fromFriendRequest = false;

    /// Whether that user is the opponent, and has not begun the turn. A seat that has joined or started is
    /// in its turn or past it, and is not offered again.
    bool IsWaitingFor(int userId) const {
        constexpr int Waiting = 0;
        return opponentId == userId && stateOpponent == Waiting;
    }
    /// Whether that user has started the turn without a result, in either seat: the turn cannot be played
    /// again, though the match is open until it closes.
    bool IsStartedBy(int userId) const {
        constexpr int Started = 2;
        return (opponentId == userId && stateOpponent == Started) ||
               (creatorId == userId && stateCreator == Started);
    }
};

}  // namespace glintfall
