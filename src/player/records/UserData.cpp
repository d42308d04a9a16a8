/*
 * Builds a user or a friend from the server's JSON, and turns a user's nested parts back into
 * text. ReadProfile fills the shared fields, then each type's own factory adds the rest. Level
 * data and extra data arrive as arrays inside strings, so ParseInnerArray unwraps them before
 * their records are read. Globals is just passed through to ExtraData, for booster counts that the
 * form lacks.
 */
#include "player/records/UserData.h"

#include <algorithm>

#include "base/Clock.h"

namespace glintfall {
namespace {

/// The array inside a text member; absent for an empty text or null. The key itself is required: an object
/// without it is not a whole profile, and taking it for one would wipe the progress.
Json ParseInnerArray(const Json& user, std::string_view key) {
    const auto members = user.Members();
    // Searches the member list because StringOr below would treat a missing key like a null one.
    if (std::ranges::none_of(members, [key](const auto& member) { return member.first == key; })) {
        user[key].Fail("missing");
    }
    const std::string text = user[key].StringOr("");
    if (text.empty()) {
        return {};
    }
    const Json array = Json::Parse(text, std::string(key));
    // A text that holds the word null is refused here, although a null member is accepted above.
    if (!array.IsArray()) {
        array.Fail("expected an array");
    }
    return array;
}

ExtraData ReadExtraData(const Json& user, const Globals& globals) {
    const Json array = ParseInnerArray(user, "extraData");
    // No extra data gives a default record with shut lockers and no challenges, which IsEmpty
    // recognises. An array without elements is an error instead.
    if (array.IsNull()) {
        return {};
    }
    const std::vector<Json> items = array.Items();
    if (items.empty()) {
        array.Fail("an element is missing");
    }
    return ExtraData::CreateFromJSON(items.front(), globals);
}

/// What a user and a friend have in common.
template <class Profile>
Profile ReadProfile(const Json& json) {
    Profile profile;
    profile.avatar = json["avatar"].AsInt();
    profile.currentLevel = json["currentLevel"].AsInt();
    profile.facebookId = json["facebookId"].StringOr("");
    profile.fbImageUrl = json["fbImageUrl"].StringOr("");
    profile.fbName = json["fbName"].StringOr("");
    profile.id = json["id"].AsInt();
    profile.level = json["level"].StringOr("");
    profile.levelData = ReadRecords<LevelData>(ParseInnerArray(json, "levelData"));
    profile.score = json["score"].AsInt();
    profile.topLevel = json["topLevel"].StringOr("");
    profile.username = json["username"].StringOr("");
    return profile;
}

}  // namespace

UserData UserData::CreateFromJSON(const Json& json, const Globals& globals) {
    auto user = ReadProfile<UserData>(json);
    user.coins = json["coins"].AsInt();
    user.createdAt = json["createdAt"].StringOr("");
    user.extraData[0] = ReadExtraData(json, globals);
    user.gamesPlayedCount = json["gamesPlayedCount"].AsInt();
    user.gamesWonCount = json["gamesWonCount"].AsInt();
    user.language = json["language"].StringOr("");
    user.levelRefer = json["levelRefer"].AsInt();
    user.topLevelRefer = json["topLevelRefer"].AsInt();
    user.updatedAt = json["updatedAt"].StringOr("");
    user.userUpdatedAt = json["userUpdatedAt"].StringOr("");
    return user;
}

std::string UserData::ConvertExtraDataArrayToString() const {
    // Wraps the one record in an array, the shape from which ReadExtraData takes the first
    // element.
    return JsonArray().Add(extraData[0].ConvertToExtraDataJObject()).Text();
}

std::string UserData::ConvertLevelDataArrayToString() const {
    return WriteRecords(levelData).Text();
}

// Gives a default DateTime when the text is not a readable time. Only a text ending in Z is
// converted: on a clock two hours ahead of UTC, 10:00 with the Z becomes 12:00, and without it
// stays 10:00.
DateTime UserData::LastSaved(const Clock& clock) const {
    const std::optional<DateTime> time = DateTime::ParseIso(userUpdatedAt);
    if (!time) {
        return {};
    }
    return userUpdatedAt.ends_with('Z') ? clock.ToLocal(*time) : *time;
}

FriendData FriendData::CreateFromJson(const Json& json, const Globals& globals) {
    auto friendData = ReadProfile<FriendData>(json);
    const Json gamesWon = json["gamesWonCount"];
    // The count is accepted as a number or as a text, and kept as text: a 7 in either form ends up
    // as the text 7.
    friendData.gamesWonCount = gamesWon.IsNumber() ? gamesWon.Dump() : gamesWon.StringOr("");
    friendData.ExtraData = ReadExtraData(json, globals);
    return friendData;
}

}  // namespace glintfall
