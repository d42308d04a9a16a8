// The players: their names, what their games push, and their standing in versus.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/ServerDatabase.h"
#include "server/ServerTiers.h"

namespace glintfall {

/// An account's link to the social network; all empty without one.
struct SocialLink {
    std::string id;
    std::string imageUrl;
    std::string name;
};

/// The game's own JSON texts, which the server keeps without looking inside.
struct SavedProgress {
    std::string extraData;
    std::string levelData;
};

struct PushedProfile {
    int avatar = 0;
    int coins = 0;
    int currentLevel = 0;
    SavedProgress progress;
};

struct AccountRow {
    int id = 0;
    std::string name;
    int avatar = 0;
    int coins = 0;
    int currentLevel = 0;
    SocialLink social;
    int score = 0;
    int topScore = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    /// Given up in an account change. It remains only as a name in other players' games.
    bool retired = false;
    ServerTime createdAt = 0;
    ServerTime pushedAt = 0;
};

class AccountTable {
public:
    explicit AccountTable(ServerDatabase& database) : _database(database) {}

    /// Makes an account under a name that is still free, and returns its id.
    int Create(ServerTime now);
    /// For an id from the tables; the account may be retired.
    AccountRow Get(int id);
    /// For an id from a request: refuses it unless such an account is in use.
    AccountRow Require(int id);
    SavedProgress ProgressOf(int id);
    std::optional<int> OwnerOfSocialId(const std::string& socialId);

    /// Refuses a name that is too short, too long or, whatever its case, another player's.
    void Rename(int id, const std::string& name);
    void SaveProfile(int id, const PushedProfile& profile, ServerTime now);
    void Link(int id, const SocialLink& social);
    void CountGame(int id, int points, bool won);
    /// Frees the account's name and social id, and takes it off every list.
    void Retire(int id);

    /// Names that begin with the text, then names that contain it; case does not matter.
    std::vector<int> Search(const std::string& text);
    /// Best first; of two with one score, the older account.
    std::vector<int> TopOf(const ServerTier& tier);
    /// Counted from 1 within the account's tier, in the order of `TopOf`.
    int PlaceOf(const AccountRow& account);

private:
    std::optional<int> OwnerOfName(const std::string& name);

    ServerDatabase& _database;
};

}  // namespace glintfall
