// The part of a profile that the server keeps without looking into it: stocks, purchases and challenges.
#pragma once

#include <optional>
#include <vector>

#include "player/records/ChallengeData.h"

namespace glintfall {

class Globals;

struct ExtraData {
    // The map's era locks; true is open.
    bool locker1 = false;
    bool locker2 = false;
    bool locker3 = false;
    bool locker4 = false;
    bool locker5 = false;
    bool locker6 = false;
    bool locker7 = false;
    bool locker8 = false;
    // Booster stocks. `scraper`, `handpaint` and `rainbow` are an older build's, read only by the migration.
    int scraper = 0;
    int snake = 0;
    int shark = 0;
    int hammer = 0;
    int shuffle = 0;
    int handpaint = 0;
    int rainbow = 0;
    int linedestroyer = 0;
    int balloon = 0;
    /// The sum over all level records.
    int buckets = 0;
    bool unlimitedMultiplayer = false;
    bool hasExtraLifes = false;
    bool adsDisabled = false;
    std::vector<ChallengeData> challenges;
    std::optional<CurrentChallengeData> currentChallenge;

    GLINTFALL_RECORD(locker1, locker2, locker3, locker4, locker5, locker6, locker7, locker8, scraper, snake,
                     shark, hammer, shuffle, handpaint, rainbow, linedestroyer, balloon, buckets,
                     unlimitedMultiplayer, hasExtraLifes, adsDisabled, challenges, currentChallenge)
    bool operator==(const ExtraData&) const = default;

    /// Reads the server's form, or throws `JsonError`. Booster counts that an older build did not send are
    /// taken from the profile stored in `globals`.
    static ExtraData CreateFromJSON(const Json& json, const Globals& globals);
    /// The server's form.
    JsonObject ConvertToExtraDataJObject() const;

    /// True for what is read from an account that has never been pushed to.
    bool IsEmpty() const { return *this == ExtraData(); }
    void OpenAllLockers();
    /// Supplies a missing series or running challenge, and brings the running one's id within the series.
    void RepairChallenges();
};

}  // namespace glintfall
