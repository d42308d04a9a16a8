// Coins and booster stocks, or a change in them.
#pragma once

#include <array>
#include <string>

namespace glintfall {

class Player;

/// The in-level boosters come in the order of `BoosterType`.
enum class Good { Hammer, Shark, Snake, Shuffle, LineDestroyer, Balloon, Coins };

struct Holdings {
    static Holdings Of(const Player& player);
    static Holdings Of(Good good, int amount);

    int operator[](Good good) const { return amounts[static_cast<size_t>(good)]; }
    Holdings operator+(const Holdings& other) const;
    Holdings operator-(const Holdings& other) const;
    bool operator==(const Holdings&) const = default;
    bool IsEmpty() const { return *this == Holdings(); }
    /// "+3 Hammer -200 Coins"
    std::string Text() const;

    std::array<int, static_cast<size_t>(Good::Coins) + 1> amounts{};
};

}  // namespace glintfall
