// The proof that the game is not stuck.
#pragma once

namespace glintfall {

class Random;
class Session;

/// Goes to the map as a sensible player would, by closing and leaving whatever is open, and tries the map's
/// buttons there. The server stays as broken as it is. Throws a `Finding` if that fails.
void FindWayHome(Session& session, Random& random);

}  // namespace glintfall
