// All that differs between the level chest and the buckets chest.
#pragma once

#include <string>
#include <string_view>

namespace glintfall {

class ChestController;
class LevelMap;
class Player;
class Translator;

struct ChestKind {
    static const ChestKind Level;
    static const ChestKind Buckets;

    /// The names of the status popup's texts begin with it.
    std::string_view nodePrefix;
    ChestController& (*controller)(Player&);
    std::string (*howToFill)(Player&, const Translator&);
    int (Player::*picked)() const;
    void (Player::*setPicked)(int);
    void (Player::*startOver)();
    void (LevelMap::*refresh)();
};

}  // namespace glintfall
