// A headless level made from a picture of its board (docs/board-notation.md), and a check against another.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/notation/BoardPicture.h"
#include "chain/headless/HeadlessLevel.h"

namespace glintfall {

using PictureRows = std::vector<std::string>;
using CellList = std::vector<IntVector2>;

/// The instant presentation, noting what it was asked to show.
class RecordingPresentation : public InstantPresentation {
public:
    /// Such as "Glue at 0.2", "Fish at 0.3" or "Gun at 0.2": what flies, and after how many seconds.
    std::vector<std::string> flights;
    std::vector<Line> strokes;
    /// Empty while no hand is shown.
    CellList hand;

    void ItemDestroyed(GameEntity item, float delay) override;
    void AnimateDestroyLine(const Line& line, Callback<> onFinish) override;
    void StartHandAnimation(const CellList& waypoints) override { hand = waypoints; }
    void StopHandAnimation() override { hand.clear(); }

protected:
    void AnimateFish(GameEntity fish, int missionIndex, float delay) override;
    void AnimateBubble(GameEntity gun, IntVector2 target, float delay, Callback<> onFinish) override;
};

/// A level without a move limit and with these goals; with none, a points level that is never won.
LevelConfig EndlessLevel(std::vector<MissionItemConfig> goals = {});

struct LevelSetup {
    LevelConfig level = EndlessLevel();
    std::vector<TutorialStep> tutorial;
    int maxColors = ColorCount;
    std::uint64_t seed = 1;
    /// False leaves the board built, with no frame run.
    bool opened = true;
};

/// Takes any picture, also one that no grid can hold: `B2`, `[r-]`, `(r)~1`, `r@`. A board that opens without
/// a chain is shuffled, and one with a `.` in its top row is filled, as in the game.
class PictureLevel : public HeadlessLevel {
public:
    explicit PictureLevel(
        const PictureRows& rows, const LevelSetup& setup = {},
        std::unique_ptr<RecordingPresentation> presentation = std::make_unique<RecordingPresentation>());

    RecordingPresentation& Shown() { return static_cast<RecordingPresentation&>(Presentation()); }

    /// The oldest live content of the cell, or no entity.
    GameEntity ContentAt(IntVector2 cell) const;
    std::string Picture() const;

    /// `EXPECT_TRUE(level.Shows({"r ? B2"}))`. A `?` stands for any colour.
    testing::AssertionResult Shows(const PictureRows& rows) const;

private:
    void Finish(IntVector2 cell, const CellPicture& drawn);
};

void PrintTo(IntVector2 cell, std::ostream* out);
void PrintTo(const Line& line, std::ostream* out);

}  // namespace glintfall
