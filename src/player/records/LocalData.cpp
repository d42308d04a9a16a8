/*
 * Reads the device record from JSON text, overlays a text on an existing record, and saves the
 * record through Globals.
 */
#include "player/records/LocalData.h"

#include "player/Globals.h"

namespace glintfall {

LocalData LocalData::CreateFromJson(std::string_view text) {
    const Json json = Json::Parse(text, "localData");
    // Null is refused before ReadRecord, which takes null fields as empty ones.
    if (json.IsNull()) {
        json.Fail("expected an object");
    }
    return ReadRecord<LocalData>(json);
}

void LocalData::LoadWithOverwrite(std::string_view text) {
    OverwriteRecord(*this, Json::Parse(text, "localData"));
}

std::string LocalData::SaveToString(Globals& globals) const {
    std::string text = WriteRecord(*this).Text();
    globals.SetLocalData(text);
    return text;
}

}  // namespace glintfall
