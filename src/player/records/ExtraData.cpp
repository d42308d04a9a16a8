/*
 * Converts the extra data between the server's form and the record. Reading takes booster counts
 * from the form, or from the stored profile where the form lacks them, and then parses the two
 * challenge members, which are JSON texts inside the JSON. Both directions end up with a usable
 * challenge state through RepairChallenges.
 */
#include "player/records/ExtraData.h"

#include <algorithm>

#include "player/Globals.h"
#include "player/records/UserInfo.h"

namespace glintfall {
namespace {

/// The server's form holds these parts as JSON inside a text.
Json ParseInnerText(const Json& object, std::string_view key) {
    return object.Has(key) ? Json::Parse(object[key].AsString(), std::string(key)) : Json();
}

// Parses the stored profile anew on each call. A JsonError from it ends here and gives zero
// stocks.
ExtraData StoredExtraData(const Globals& globals) {
    try {
        return UserInfo::CreateFromJson(globals.UserInfo()).user.extraData[0];
    } catch (const JsonError&) {
        return {};  // nothing has been saved yet, so there is nothing in stock
    }
}

void ReadBoosters(const Json& json, const Globals& globals, ExtraData& extra) {
    const auto countOrStored = [&](std::string_view key, int ExtraData::* stock) {
        // Only a missing key falls back: a sent 0 stays 0 and does not bring the stored count
        // back.
        return json.Has(key) ? json[key].AsInt() : StoredExtraData(globals).*stock;
    };
    // The two level-start boosters came together: a form without the one has no true count of the other.
    extra.balloon = countOrStored("balloon", &ExtraData::balloon);
    // The test is on the other key on purpose: a form with a linedestroyer of 4 but no balloon has
    // its 4 ignored, and the stored count is used.
    extra.linedestroyer =
        json.Has("balloon") ? json["linedestroyer"].AsInt() : StoredExtraData(globals).linedestroyer;
    extra.snake = countOrStored("snake", &ExtraData::snake);
    extra.shark = countOrStored("shark", &ExtraData::shark);
    extra.hammer = countOrStored("hammer", &ExtraData::hammer);
    extra.shuffle = countOrStored("shuffle", &ExtraData::shuffle);
    extra.scraper = json["scraper"].AsInt();
    extra.handpaint = json["handpaint"].AsInt();
    extra.rainbow = json["rainbow"].AsInt();
}

}  // namespace

ExtraData ExtraData::CreateFromJSON(const Json& json, const Globals& globals) {
    ExtraData extra;
    // The locker members of the form are not read. Open lockers also make IsEmpty false for
    // whatever is read here, since a default record has them shut.
    extra.OpenAllLockers();
    ReadBoosters(json, globals, extra);
    extra.buckets = json["buckets"].AsInt();
    extra.unlimitedMultiplayer = json["unlimitedMultiplayer"].AsBool();
    extra.hasExtraLifes = json["hasExtraLifes"].BoolOr(false);
    extra.adsDisabled = json["adsDisabled"].BoolOr(false);
    extra.challenges = ReadRecords<ChallengeData>(ParseInnerText(json, "challenges"));
    extra.currentChallenge = ReadRecord<CurrentChallengeData>(ParseInnerText(json, "currentChallenge"));
    // Has to follow both reads, because the id is clamped to the size of the series just read.
    extra.RepairChallenges();
    return extra;
}

JsonObject ExtraData::ConvertToExtraDataJObject() const {
    // Works on a copy because the method is const. The repair guarantees the value that the
    // dereference of currentChallenge below relies on.
    ExtraData repaired = *this;
    repaired.RepairChallenges();
    return JsonObject()
        .Add("locker1", locker1)
        .Add("locker2", locker2)
        .Add("locker3", locker3)
        .Add("locker4", locker4)
        .Add("locker5", locker5)
        .Add("locker6", locker6)
        .Add("locker7", locker7)
        .Add("locker8", locker8)
        .Add("scraper", scraper)
        .Add("handpaint", handpaint)
        .Add("balloon", balloon)
        .Add("linedestroyer", linedestroyer)
        .Add("snake", snake)
        .Add("shuffle", shuffle)
        .Add("shark", shark)
        .Add("hammer", hammer)
        .Add("rainbow", rainbow)
        .Add("buckets", buckets)
        .Add("unlimitedMultiplayer", unlimitedMultiplayer)
        .Add("hasExtraLifes", hasExtraLifes)
        .Add("adsDisabled", adsDisabled)
        .Add("currentChallenge", WriteRecord(*repaired.currentChallenge).Text())
        .Add("challenges", WriteRecords(repaired.challenges).Text());
}

void ExtraData::OpenAllLockers() {
    locker1 = locker2 = locker3 = locker4 = locker5 = locker6 = locker7 = locker8 = true;
}

void ExtraData::RepairChallenges() {
    if (challenges.empty()) {
        challenges = StartChallenges();
    }
    if (!currentChallenge) {
        currentChallenge.emplace();
    }
    int& id = currentChallenge->currentChallengeId;
    // With 12 challenges an id of 15 becomes 11, and -2 becomes 0. The series must be filled
    // first: for an empty one the upper bound would be -1, below the lower bound, which std::clamp
    // does not allow.
    id = std::clamp(id, 0, static_cast<int>(challenges.size()) - 1);
}

}  // namespace glintfall
