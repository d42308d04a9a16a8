// Writes one win of a level into the player's progress, and remembers what it gained for the way back.
#pragma once

namespace glintfall {

class LevelMap;
class Player;

class WinRecord {
public:
    WinRecord(Player& player, LevelMap& map, int level) : _player(player), _map(map), _level(level) {}

    /// Never lowers a stored best. It may be called again as the score grows: the attempt, the buckets and
    /// the step to the next level count once.
    void Store(int score, int buckets);
    /// For the running challenge, which may ask for this level with moves to spare.
    void CheckForChallengeItemCompletion(int movesLeft);

    int NewBuckets() const { return _newBuckets; }
    bool OpenedNextLevel() const { return _openedNextLevel; }

private:
    void RaiseRecord(int score, int buckets);
    void OpenNextLevel();

    Player& _player;
    LevelMap& _map;
    const int _level;
    int _newBuckets = 0;
    bool _openedNextLevel = false;
    bool _attemptCounted = false;
};

}  // namespace glintfall
