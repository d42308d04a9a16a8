/*
 * Turns the profile record into JSON text and back, and keeps the copy in `Globals` in step with
 * each save.
 */
#include "player/records/UserInfo.h"

#include "player/Globals.h"

namespace glintfall {

UserInfo UserInfo::CreateFromJson(std::string_view text) {
    return ReadRecord<UserInfo>(Json::Parse(text, "userInfo"));
}

void UserInfo::LoadWithOverwrite(std::string_view text) {
    OverwriteRecord(*this, Json::Parse(text, "userInfo"));
}

std::string UserInfo::SaveToString(Globals& globals) {
    // The stamp comes before the writing, so the stored text carries the time of this very save.
    user.userUpdatedAt = globals.GetClock().Now().ToIso();
    std::string text = WriteRecord(*this, RecordStyle::WithNulls).Text();
    globals.SetUserInfo(text);
    return text;
}

}  // namespace glintfall
