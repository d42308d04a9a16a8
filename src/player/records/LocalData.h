// The device record: what never goes to the server, stored under "localData".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player/records/Record.h"

namespace glintfall {

class Globals;

struct SaleItem {
    int Booster = 0;
    int Coins = 0;
    std::string ProductId;

    GLINTFALL_RECORD(Booster, Coins, ProductId)
};

/// Only `Lives` is read after the record is created; the rest belongs to the stored form.
struct LocalData {
    int Lives = 0;
    bool MusicOn = false;
    bool SoundOn = false;
    std::string AnalyticUserId;
    std::vector<SaleItem> SaleItems;

    GLINTFALL_RECORD(Lives, MusicOn, SoundOn, AnalyticUserId, SaleItems)

    /// Reads the stored form, or throws `JsonError`.
    static LocalData CreateFromJson(std::string_view text);
    void LoadWithOverwrite(std::string_view text);
    /// Stores the whole record and returns its text.
    std::string SaveToString(Globals& globals) const;
};

}  // namespace glintfall
