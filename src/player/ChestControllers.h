// The map's two reward chests. Each fills, becomes active, and waits until the player has collected it; all
// their state is in the settings store.
#pragma once

#include <string_view>

namespace glintfall {

class Player;
class SettingsStore;

class ChestController {
public:
    virtual ~ChestController() = default;

    void activateChest();
    bool chestIsActive() const;
    /// Closes the chest and starts the count toward the next one.
    virtual void chestCollected();

protected:
    ChestController(SettingsStore& store, std::string_view activeKey)
        : _store(store), _activeKey(activeKey) {}

    SettingsStore& _store;

private:
    std::string_view _activeKey;
};

/// Opens at every tenth level.
class LevelChestController final : public ChestController {
public:
    static constexpr std::string_view ActiveKey = "LevelChestActive";
    static constexpr std::string_view NextChestKey = "NextLevelChest";

    /// The first chest level above `level`.
    static int ChestLevelAfter(int level);

    explicit LevelChestController(const Player& player);

    void setNextLevelChest();
    int getNexLevelChestNumber() const;
    /// Opens the chest if the player has reached its level. True only for the call that opened it.
    bool isCurrentLevelChestCompleted();
    void chestCollected() override;

private:
    const Player& _player;
};

/// Opens when enough new buckets have been earned since it was last emptied.
class BucketsChestController final : public ChestController {
public:
    static constexpr std::string_view ActiveKey = "BucketsChestActive";
    static constexpr std::string_view NextChestKey = "NextBucketsChest";
    static constexpr std::string_view CurrentBucketsKey = "currentBucketsForChest";
    static constexpr int BucketsPerChest = 20;

    explicit BucketsChestController(const Player& player);

    int getNextBucketsChestNumber() const;
    int getCurrentBuckets() const;
    /// Counts nothing while the chest is active. True only for the call that opened it.
    bool addBuckets(int value);
    void chestCollected() override;
};

}  // namespace glintfall
