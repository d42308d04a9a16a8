// The profiles that runs start from.
#pragma once

namespace glintfall {

class Player;
class Random;

/// Turns a new profile into one that has been played for a while. It favours the places where something is
/// about to happen: an unlock, a new era, a full chest, the last life, too few coins.
void AdvanceProfile(Player& player, Random& random);

}  // namespace glintfall
