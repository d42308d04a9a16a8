/*
 * Builds a playable board from rows of text in two passes. BareGrid() reduces the picture to a
 * plain grid for the base constructor, then Finish() visits the same cells and puts the remaining
 * details on the live entities. Only after that may the level settle, since frames run earlier
 * would act on a half-finished board. Shows() goes the other way, from the entities back to a
 * picture, and compares.
 */
#include "support/chain/PictureLevel.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "base/Enum.h"
#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/notation/PictureOfBoard.h"
#include "board/notation/PictureToGrid.h"

namespace glintfall {
namespace {

/// The grid holds the bare, undamaged contents; Finish() adds the rest.
std::shared_ptr<const GridConfig> BareGrid(const PictureRows& rows, const LevelSetup& setup) {
    BoardPicture picture = BoardPicture::Parse(rows);
    for (IntVector2 cell : picture.Cells()) {
        const CellPicture drawn = picture[cell];
        // Members not named here, such as cage, glue and fillings, fall back to their defaults and
        // so stay out of the grid. Damage is dropped too: an item drawn with health 1 whose usual
        // health is 2 enters the grid with 2, and Finish() puts the 1 back.
        picture[cell] = {
            .hole = drawn.hole,
            .content = drawn.content,
            .color = drawn.content == FieldContentType::Flag ? GridItemColor::Undefined : drawn.color,
            .health = drawn.content ? CellPicture::UsualHealth(*drawn.content) : 0,
            .standingTape = drawn.standingTape,
            .waterExit = drawn.waterExit};
    }
    GridConfig grid = ToGridConfig(picture, setup.maxColors);
    grid.tutorial = setup.tutorial;
    return std::make_shared<const GridConfig>(std::move(grid));
}

std::string Flight(GameEntity item, float delay) {
    return fmt::format("{} at {:.1f}", NameOf(item.fieldContent().type), delay);
}

}  // namespace

void RecordingPresentation::ItemDestroyed(GameEntity item, float delay) {
    flights.push_back(Flight(item, delay));
}

void RecordingPresentation::AnimateDestroyLine(const Line& line, Callback<> onFinish) {
    strokes.push_back(line);
    InstantPresentation::AnimateDestroyLine(line, std::move(onFinish));
}

void RecordingPresentation::AnimateFish(GameEntity fish, int /*missionIndex*/, float delay) {
    flights.push_back(Flight(fish, delay));
}

void RecordingPresentation::AnimateBubble(GameEntity gun, IntVector2 target, float delay,
                                          Callback<> onFinish) {
    flights.push_back(Flight(gun, delay));
    // onFinish is handed on to the base class, so noting the flight does not swallow the callback.
    InstantPresentation::AnimateBubble(gun, target, delay, std::move(onFinish));
}

LevelConfig EndlessLevel(std::vector<MissionItemConfig> goals) {
    constexpr int FirstLevelWithBalloons = 3;
    LevelConfig level{.level = FirstLevelWithBalloons,
                      .gameMode = GameMode::MovesLevel,
                      .moves = MaxMovesComponent::Unlimited,
                      .mission = std::move(goals)};
    // Asks level.mission, because goals has been moved from by now.
    if (level.mission.empty()) {
        level.missionType = MissionType::Points;
        level.mission = {{.amount = std::numeric_limits<int>::max()}};
    }
    return level;
}

PictureLevel::PictureLevel(const PictureRows& rows, const LevelSetup& setup,
                           std::unique_ptr<RecordingPresentation> presentation)
    : HeadlessLevel(setup.level, BareGrid(rows, setup), setup.seed, std::move(presentation)) {
    // The rows are parsed again, as the grid no longer holds the details that Finish() needs.
    const BoardPicture picture = BoardPicture::Parse(rows);
    for (IntVector2 cell : picture.Cells()) {
        Finish(cell, picture[cell]);
    }
    if (setup.opened) {
        Settle();
    }
}

GameEntity PictureLevel::ContentAt(IntVector2 cell) const {
    return GameBoardLogic::FindLive(Game(), cell, GameBoardEntityType::FieldContent);
}

std::string PictureLevel::Picture() const {
    return PictureOf(Game()).ToText();
}

testing::AssertionResult PictureLevel::Shows(const PictureRows& rows) const {
    const BoardPicture expected = BoardPicture::Parse(rows);
    BoardPicture seen = PictureOf(Game());
    for (IntVector2 cell : expected.Cells()) {
        // A selectable cell drawn without a colour matches whatever colour is there: if "r ?" is
        // expected and "r g" seen, the g is blanked before the comparison. Contains() keeps a
        // picture larger than the board from reading outside it.
        if (seen.Contains(cell) && expected[cell].IsSelectable() &&
            expected[cell].color == GridItemColor::Undefined) {
            seen[cell].color = GridItemColor::Undefined;
        }
    }
    if (seen == expected) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "\nThe board is\n"
                                       << Picture() << "and should be\n"
                                       << expected.ToText();
}

void PictureLevel::Finish(IntVector2 cell, const CellPicture& drawn) {
    using namespace ContextExtensions;
    const GameEntity content = ContentAt(cell);
    if (content.hasHealth()) {
        content.ReplaceHealth(drawn.health);
    }
    // BareGrid() left the flag without its colour, so it is set here.
    if (drawn.content == FieldContentType::Flag && drawn.color != GridItemColor::Undefined) {
        content.ReplaceColor(drawn.color);
    }
    if (!drawn.fillings.empty()) {
        // Drawn fillings are only kept, not created: with red and blue drawn, a green one is
        // destroyed. Without any drawn, the content keeps all it was built with.
        for (GameEntity filling : GameBoardLogic::GetEddingsContent(Game(), content)) {
            if (std::ranges::count(drawn.fillings, filling.color().value) == 0) {
                filling.Destroy();
            }
        }
    }
    // A bear trap at any other health keeps the movability it was built with, unless it is caged.
    if (content && (drawn.caged || (drawn.content == FieldContentType::BearTrap && drawn.health == 1))) {
        content.SetMovable(false);
    }
    if (drawn.caged) {
        CreateCage(Game(), cell);
    }
    if (drawn.dryHealth > 0) {
        CreateDry(Game(), cell).ReplaceHealth(drawn.dryHealth);
    }
    if (drawn.glued) {
        CreateGlue(Game(), cell);
    }
    if (drawn.rainbowStain) {
        // A stain that already exists is moved here instead of being joined by a second one.
        const GameEntity stain = GameBoardLogic::GetRainbowStain(Game());
        (stain ? stain : CreateRainbowStain(Game(), cell)).ReplacePosition(cell);
    }
}

// GoogleTest finds these overloads through the namespace of the argument's type, so they must stay
// in it. A failure then prints a cell as "(2, 5)".
void PrintTo(IntVector2 cell, std::ostream* out) {
    *out << fmt::format("({}, {})", cell.x, cell.y);
}

void PrintTo(const Line& line, std::ostream* out) {
    *out << fmt::format("{} {} in {}", NameOf(line.type), line.index, NameOf(line.color));
}

}  // namespace glintfall
