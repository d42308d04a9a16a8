// glintfall-gallery: photographs every screen and popup, boards with every obstacle at each health, and a few
// moments of play. scripts/screenshots makes the pictures in docs/ from these.
#include <map>

#include <fmt/core.h>

#include "app/Factories.h"
#include "app/OptionChecks.h"
#include "base/CommandLine.h"
#include "drive/Board.h"
#include "drive/Commands.h"
#include "drive/Samples.h"
#include "levels/LevelCompiler.h"
#include "playtest/Bot.h"

namespace glintfall {
namespace {

// Both the level the player has reached and the number the obstacle boards are compiled under. The
// two must agree, or GameplayScreen would open some other board.
constexpr int ShowcaseLevel = 24;

/// Copies of an obstacle are worn down one step further each, in reading order.
constexpr std::string_view ObstacleBoards[] = {
    R"(goals bubble 9  fish 9  box 3

    B3  B3  B3  M3  M3  M3  P
    R   R   X   X   BF  BF  O
    BT  BT  RB  RB  GR  GR  GR
    FI  GN  FL  W   L   ==  ==
    y~  y~  y~  [p] (g) [O] (L)
    r-  y-  g|  p|  d-  r   r
    r*  y*  g*  p*  d*  r   r
    BP  BP  BP  BP  BP  BP  ||
    BP  BP  BP  BP  BP  BP  ||)",

    R"(goals boxc 3  leafc 5  stone 3

    r   y   g   p   d   r   r
    B3r B3y B3g B3p B3d r   r
    B3r B3y B3g B3p B3d y   y
    B3r B3y B3g B3p B3d _   _
    Rr  Ry  Rg  Rp  Rd  _   _
    Rr  Ry  Rg  Rp  Rd  _   _
    Xr  Xy  Xg  Xp  Xd  g   g
    Xr  Xy  Xg  Xp  Xd  E   E
    Lr  Ly  Lg  Lp  Ld  E   E)",

    R"(goals nest 9  red 9  darkgreen 9

    r   r   r   y   g   p   d
    N   N   N   N   N   N   y
    N   N   N   N   N   N   g
    N   N   N   N   N   N   p
    N   N   N   N   N   N   d
    N   N   N   N   N   N   r
    N   N   N   N   N   N   y)",
};

// Holds one game and takes pictures of it. The steps return the object so that they can be chained
// in the order they happen, and Save ends a chain.
class Shoot {
public:
    /// A game whose player has come as far as `level`, on the map.
    Shoot(const DriveOptions& options, std::string folder, int level)
        : _game(options), _folder(std::move(folder)) {
        Player& player = _game.App().player;
        // Stops short of the level itself: for level 5, levels 1 to 4 get results and 5 is still
        // to be played. The last argument runs 2, 3, 1, 2 over those four.
        for (int played = 1; played < level; ++played) {
            player.UpdateLevelData(played, 12'000, 1 + played % 3);
        }
        player.SetCurrentLevel(level);
        GoToMap(_game);
    }

    Shoot& Run(std::string_view script) {
        RunScript(_game, script);
        return *this;
    }

    Shoot& WearDownObstacles() {
        std::map<std::string, int> copies;
        for (const GameEntity entity : GetContexts().game.GetGroup(GameMatcher::Health).GetEntities()) {
            // Colours are told apart, so a red and a yellow copy each start at full health; -1
            // stands for an obstacle without a colour.
            const int color = entity.hasColor() ? static_cast<int>(entity.color().value) : -1;
            const int copy = copies[fmt::format("{} {}", entity.asset().name, color)]++;
            // Three copies with health 3 end up at 3, 2 and 1. A fourth stays at 1, as the lower
            // limit keeps an obstacle from reaching 0.
            entity.ReplaceHealth(std::max(1, entity.health().value - copy));
        }
        return *this;
    }

    /// Leaves the finger on the last drop of a good chain.
    Shoot& HoldChain() {
        // If the bot finds no chain, at(0) below throws std::out_of_range, so the board must offer
        // a move.
        const std::vector<IntVector2> cells = Bot(1).ChooseChain(GetContexts());
        _game.GetScene().PointerDown(PixelOfCell(_game, cells.at(0)));
        for (const IntVector2 cell : cells) {
            _game.GetScene().PointerMove(PixelOfCell(_game, cell));
            // Frames run between the moves, so the scene handles each cell before the finger goes
            // on to the next.
            _game.RunFrames(2);
        }
        return *this;
    }

    // The half second lets the last step show before the picture is taken. The name comes without
    // folder or extension.
    void Save(std::string_view name) { Run(fmt::format("wait 0.5; shot {}/{}.png", _folder, name)); }

private:
    Contexts& GetContexts() { return _game.Installer().GetFactories().contexts; }

    HeadlessGame _game;
    std::string _folder;
};

// Compiles each board as a level of its own and photographs it. The options are taken by value
// because their assets folder is redirected for every board, which must not reach the caller.
void ShootObstacles(DriveOptions options, const std::string& folder) {
    for (int number = 1; const std::string_view board : ObstacleBoards) {
        // Lives until the end of the round, so the files are there for as long as the game that
        // reads them.
        const TemporaryFolder assets;
        // These settings are common to the boards. Each board adds its goals line and the blank
        // line after which the rows begin, and the whole must pass the same checks as any level
        // source.
        const std::string text = fmt::format("moves 20\ncolors 5\nstars 9000\n{}", board);
        if (!WriteFile(assets.Path() / fmt::format("sources/{:03}.level", ShowcaseLevel), text)) {
            throw std::runtime_error("Cannot write to a temporary folder");
        }
        LevelCompiler::CompileFolder(assets.Path() / "sources", assets.Path());
        options.assets = assets.Path();
        // The board settles first, so that wearing down meets obstacles in place; the wait
        // afterwards gives their new looks time to appear.
        Shoot(options, folder, ShowcaseLevel)
            .Run("open GameplayScreen; until GameplayScreen; settle")
            .WearDownObstacles()
            .Run("wait 1")
            .Save(fmt::format("obstacles-{}", number++));
    }
}

// Starts a new game for each screen, each board and each level, so no picture shows what an
// earlier one left behind.
int ShootAll(const DriveOptions& options, const std::string& folder) {
    std::filesystem::create_directories(folder);
    for (const std::string_view name : SampleClasses()) {
        // The same name opens the screen, is waited for and goes into the file name. InitialScreen
        // alone gets 3 seconds instead of 1.
        Shoot(options, folder, ShowcaseLevel)
            .Run(fmt::format("open {0}; until {0}; wait {1}", name, name == "InitialScreen" ? 3 : 1))
            .Save(fmt::format("screen-{}", name));
    }
    ShootObstacles(options, folder);
    for (const int level : {5, 35, 66, 100, 150, 180, 222, 275, 310}) {
        Shoot shoot(options, folder, level);
        // Has to come before the next script, since the constructor left the game on the map.
        shoot.Save(fmt::format("map-{:03}", level));
        // HoldChain comes last: the finger is still down when Save takes the picture, so the chain
        // is in it.
        shoot.Run("open GameplayScreen; until GameplayScreen; settle; bot 3; wait 2").HoldChain();
        shoot.Save(fmt::format("play-{:03}", level));
    }
    return 0;
}

}  // namespace
}  // namespace glintfall

// The options are bound to these two variables, and the action captures them by reference, so it
// sees what the command line put there.
int main(int argc, char** argv) {
    glintfall::DriveOptions options;
    std::string folder;
    return glintfall::CommandLine("glintfall-gallery", "Photographs all that the game can show.")
        .Option("folder", folder, "Where the pictures go")
        .Required()
        .Option("--lang", options.language, "The language")
        .Check(glintfall::CheckLanguage)
        .Option("--size", options.size, "The screen's size in pixels")
        .Check(glintfall::CheckScreenSize)
        .Run(argc, argv, [&] { return glintfall::ShootAll(options, folder); });
}
