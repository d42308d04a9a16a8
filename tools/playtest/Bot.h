// A fair human player. It sees only the board and the open goals, traces chains from some of the drops, and
// mostly takes the one that serves the goals best. It plans no move ahead and uses no boosters.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "ecs/Contexts.h"

namespace glintfall {

class Bot {
public:
    /// How long it takes over a move on a timed level.
    static constexpr float SecondsPerMove = 2.5f;

    /// The bot draws from a source of its own, and so learns nothing of the drops to come.
    explicit Bot(uint64_t seed) : _random(seed) {}

    /// The cells to drag through on a board at rest: the scripted chain during a tutorial step. Empty when
    /// there is no chain.
    std::vector<IntVector2> ChooseChain(const Contexts& contexts);

private:
    Random _random;
};

}  // namespace glintfall
