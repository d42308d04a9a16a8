/*
 * Plays levels from the map to their end through the driver's text commands, then checks the
 * labels on screen, the board as Run returns it and the player's data. A test usually writes its
 * level with Design before Enter opens it, then sends chains, taps and waits. The boards are small
 * and the goals are either within reach of one chain or far out of reach, so the test decides how
 * a level ends. Values read after Quit show what outlived the closed game. The versus tests reuse
 * the fixture but push the gameplay screen themselves.
 */
#include "app/Factories.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/Scene.h"
#include "presentation/board/GameBoardView.h"
#include "support/e2e/DriveTest.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The top row is a chain of three reds, worth 75 points, and the bottom row is a chain that stays.
constexpr std::string_view SmallBoard =
    "r r r\n"
    "y g y\n"
    "p p p\n";
// Cells are written x,y with y 0 as the top row, so this takes the three reds of SmallBoard for 75
// points.
constexpr const char* RedChain = "chain 0,0 1,0 2,0; settle";

// Adds level writing, board lookups and the analytics log to the driver. A test that needs a level
// of its own calls Design first and Enter second, because Enter plays whatever level is current.
struct Level : DriveTest {
    /// Makes `number` the player's current level, with these settings.
    void Design(int number, std::string_view settings, std::string_view board = SmallBoard) {
        PrepareLevel(number);
        // The settings follow the color count, and an empty line parts them from the board: "moves
        // 6" gives "colors 4", "moves 6", an empty line, then the rows.
        ReplaceLevel(number, fmt::format("colors 4\n{}\n\n{}", settings, board));
    }

    /// From the map to a board that takes a touch; `choices` runs in the mission popup.
    void Enter(const std::string& choices = "") {
        GoToMap();
        // Without choices this leaves an empty command between two semicolons, which Run has to
        // accept.
        Run("tap playButton; until MissionInfoPopup;" + choices + "; tap startMissionButton; settle");
    }

    // The id of the drop in a cell, or -1 if the cell holds none. An id stays with its drop, so it
    // can be looked for again after the drops have moved. An entity without coordinates reads as
    // -1 and matches no real cell.
    int IdAt(int x, int y) {
        for (const Json& entity : Run("board")["entities"].Items()) {
            if (entity["layer"].AsString() == "FieldContent" && entity["x"].IntOr(-1) == x &&
                entity["y"].IntOr(-1) == y) {
                return entity["id"].AsInt();
            }
        }
        return -1;
    }

    // Counts by the start of the content's name, so variants with a longer name are included. An
    // entity without content reads as an empty string and is not counted.
    int CountOf(std::string_view content) {
        return static_cast<int>(std::ranges::count_if(
            Run("board")["entities"].Items(),
            [&](const Json& each) { return each["content"].StringOr("").starts_with(content); }));
    }

    // One label serves both kinds of level: moves left, or seconds left in a timed one. In versus
    // play it counts up instead.
    std::string Counter() { return TextOf("movesOrSecondsValueText"); }
    Globals& GetGlobals() { return GetPlayer().GetGlobals(); }

    /// "Start Level_3", and so on.
    std::vector<std::string> Progression() {
        std::vector<std::string> events;
        const std::string lines =
            ReadFile(std::filesystem::path(options.dataFolder) / "analytics.jsonl").value();
        for (const std::string_view line : Split(lines, "\n")) {
            // Events without a status are other analytics and are left out; the rest keep the
            // order in which they were logged.
            if (const Json event = Json::Parse(line, "analytics"); event["status"].StringOr("") != "") {
                events.push_back(event["status"].AsString() + " " + event["name"].AsString());
            }
        }
        return events;
    }
};

// ---- Winning

TEST_F(Level, ANewPlayerIsLedThroughTheTutorialToTheFirstWin) {
    Run("tap startButton; until MissionInfoPopup");
    EXPECT_EQ(TextOf("pointsObtainedText"), Term("not_yet_played"));
    Run("tap startMissionButton; settle");
    EXPECT_EQ(TextOf("tutorialMessageText"), Term("hint_chain"));
    EXPECT_THAT(Controls(), ElementsAre("pauseButton"));
    EXPECT_THAT(Overflow(), IsEmpty());

    // One move brings the next hint; the bot without a number then plays on until the level has a
    // result.
    Run("bot 1");
    EXPECT_EQ(TextOf("tutorialMessageText"), Term("hint_diagonal"));
    EXPECT_EQ(Run("bot")["result"].AsString(), "Won");
    Run("until WonPopup; tap nextLevelButton; until MapScreen");
    Quit();
    EXPECT_EQ(GetPlayer().CurrentLevel(), 2);
    EXPECT_EQ(GetPlayer().Lives(), 5);
    EXPECT_THAT(Progression(), ElementsAre("Start Level_1", "Complete Level_1"));
}

// Closes the game at four moments after the winning chain: at once, 0.4 seconds later, with the
// popup open, and after the back key. The stored result has to be the same each time, neither lost
// nor counted twice.
TEST_F(Level, MovesLeftBecomePointsAndTheWinIsStoredOnceWheneverTheGameIsClosed) {
    for (const char* moment : {"frames 0", "wait 0.4", "until WonPopup", "until WonPopup; back; wait 1"}) {
        SCOPED_TRACE(moment);
        // Each round starts from an empty data folder, otherwise the second win would be a replay.
        std::filesystem::remove_all(options.dataFolder);
        Design(3, "moves 6\ngoals red 3\nstars 6000");
        Enter();
        Run(RedChain);
        Run(moment);
        Quit();

        // One of six moves is used and the five left pay 1000 each: 75 + 5000 = 5075. That is
        // short of the 6000 in the stars line, so two buckets are earned and not three.
        EXPECT_EQ(GetPlayer().LevelDataOf(3),
                  (LevelData{.maxPoints = 5075, .buckets = 2, .level = 3, .attempt = 1}));
        EXPECT_EQ(GetPlayer().CurrentLevel(), 4);
        EXPECT_EQ(GetPlayer().GetBucketsChestController().getCurrentBuckets(), 2);
        EXPECT_EQ(GetPlayer().Lives(), 5);
        // Reading the player needs the data folder, so the game is closed again before the next
        // round removes it.
        Quit();
    }
}

TEST_F(Level, AReplayNeverLowersTheRecordOrPaysABucketTwice) {
    // Swaps the level file while the win is still on show, so the restart loads the new settings.
    // Both replays expect 5075 points in the mission popup: the first replay's lower score must
    // not have replaced the record.
    const auto replayWith = [this](std::string_view settings) {
        ReplaceLevel(3, fmt::format("colors 4\ngoals red 3\n{}\n\n{}", settings, SmallBoard));
        Run("until WonPopup; tap restartButton; until MissionInfoPopup");
        EXPECT_EQ(TextOf("levelNumberText"), "Level 3");
        EXPECT_EQ(TextOf("pointsObtainedText"), "5075 points");
        Run(std::string("tap startMissionButton; settle;") + RedChain + "; until WonPopup");
    };
    Design(3, "moves 6\ngoals red 3\nstars 6000");
    Enter();
    Run(RedChain);

    // One move is left over, so the score is 1075. It passes the 1000 for a third bucket but not
    // the record of 5075.
    replayWith("moves 2\nstars 1000");  // fewer points, more buckets
    EXPECT_EQ(GetPlayer().LevelDataOf(3),
              (LevelData{.maxPoints = 5075, .buckets = 3, .level = 3, .attempt = 2}));
    // Six moves left give 6075, a new record, yet far from 90000; the three buckets already earned
    // stay.
    replayWith("moves 7\nstars 90000");  // more points, no bucket
    EXPECT_EQ(GetPlayer().LevelDataOf(3),
              (LevelData{.maxPoints = 6075, .buckets = 3, .level = 3, .attempt = 3}));
    // Two buckets came from the first win and one from the first replay; paying each win in full
    // would give more.
    EXPECT_EQ(GetPlayer().GetBucketsChestController().getCurrentBuckets(), 3);
    EXPECT_EQ(GetPlayer().CurrentLevel(), 4);
}

TEST_F(Level, AWinOnLevel60GrowsTheStreakAndAsksForARating) {
    // The only move is spent on the chain, so no bonus is added and the popup shows the bare 75
    // points.
    Design(60, "moves 1\ngoals red 3\nstars 6000");
    Enter();
    Run(std::string(RedChain) + "; until RatingPopup");
    EXPECT_EQ(GetGlobals().LevelsWonInRow(), 1);
    Run("tap highRateButton; until WonPopup");
    EXPECT_TRUE(GetGlobals().RateUsSubmitted());
    EXPECT_EQ(TextOf("pointsObtainedLabel"), "75 points");

    // Both back keys follow the tap without a wait, so they arrive while the reward popup is still
    // on its way.
    Run("tap nextLevelButton; back; back; until LevelRewardPopup");
    EXPECT_EQ(GetGlobals().LevelsWonInRow(), 1) << "the back key must not also go back to the map";
}

// ---- Losing

TEST_F(Level, FiveMoreMovesCostSeventyCoinsAndOnlyLeavingCostsTheLife) {
    Design(3, "moves 1\ngoals red 90\nstars 6000");
    // Enough for one purchase at 70, after which 69 are left, one coin short of a second.
    Prepare([](Player& player) { player.SetCoins(70 + 69); });
    Enter();
    Run(std::string(RedChain) + "; until LostPopup");
    EXPECT_EQ(TextOf("addMovedButtonDescription"), Term("get_5_moves"));
    EXPECT_THAT(Overflow(), IsEmpty());

    Run("tap addMovesButton; settle");
    EXPECT_EQ(Counter(), "5");
    EXPECT_EQ(GetPlayer().Coins(), 69);
    EXPECT_EQ(Run("bot")["result"].AsString(), "Lost");
    // The level's own move and the five bought ones make six.
    EXPECT_EQ(Run("board")["moves"].AsInt(), 6);

    // With too few coins the same button leads to the coin shop, and closing that returns to the
    // lost popup with nothing charged.
    Run("until LostPopup; tap addMovesButton; until CoinsShopPopup; tap closeButton; until LostPopup");
    EXPECT_EQ(GetPlayer().Coins(), 69);
    EXPECT_EQ(GetPlayer().Lives(), 5);
    Run("back; until MapScreen");
    EXPECT_EQ(GetPlayer().Lives(), 4);
    EXPECT_EQ(GetPlayer().LevelDataOf(3), (LevelData{.level = 3, .attempt = 2}));
    // Each time the moves run out counts as a failure. Coming back from the shop and leaving for
    // the map add none, and the bought moves are not a new start.
    EXPECT_THAT(Progression(), ElementsAre("Start Level_3", "Fail Level_3", "Fail Level_3"));
}

TEST_F(Level, ABoardWithoutChainsSellsNoMovesButStillTheSalePack) {
    // Two single drops of different colors form no chain, so the level is lost with all nine moves
    // unused and more moves would not help.
    Design(3, "moves 9\ngoals red 90\nstars 6000", "r y\n");
    Enter();
    const int coins = GetPlayer().Coins();
    Run("until LostPopup; tap addMovesButton; until GeneralMessagePopup");
    EXPECT_EQ(TextOf("message"), Term("no_possible_moves_desc"));

    Run("tap okayButton; tap buyCoinsButton; tap cancelButton; until GeneralMessagePopup");
    EXPECT_EQ(TextOf("message"), Term("purchase_failed"));
    EXPECT_EQ(GetPlayer().Coins(), coins);

    Run("tap okayButton; until LostPopup");
    // The offer is read before buying, while the popup still shows it, and then compared with the
    // coins actually gained.
    const std::string offer = TextOf("coinsText");
    Run("tap buyCoinsButton; tap confirmButton; until LostPopup");
    EXPECT_EQ(offer, fmt::format("{} coins", GetPlayer().Coins() - coins));
}

TEST_F(Level, ATimedLevelCountsDownRunsOutAndGoesOnForFifteenSeconds) {
    Design(3, "seconds 3\ngoals red 3\nstars 6000");
    GoToMap();
    // Enter is not used here because its settle would pass over the countdown that the loop
    // checks.
    Run("tap playButton; tap startMissionButton; until GameplayScreen; wait 1");
    for (const char* digit : {"3", "2", "1"}) {
        EXPECT_EQ(TextOf("countText"), digit);
        EXPECT_EQ(Run("board")["seconds"].AsFloat(), 0);
        Run("wait 1");
    }
    // The pause lasts longer than the whole level, so the 2 on the counter proves that only the
    // one second after resuming was counted.
    Run("settle; tap pauseButton; wait 4; tap resumeButton; wait 1");
    EXPECT_EQ(Counter(), "2");

    // The time runs out with a finger on a drop.
    auto& screen = dynamic_cast<GameplayScreen&>(*Game().App().navigation.CurrentMenuScreen());
    // The finger goes down through the scene itself, as the chain command would not leave it
    // resting on the drop.
    const Vec2 pixel = Game().GetScene().ToScreen(screen.BoardView().GetGridCell({2, 2})->WorldPosition());
    Game().GetScene().PointerDown(pixel);
    Run("until LostPopup");
    Game().GetScene().PointerUp(pixel);
    EXPECT_EQ(TextOf("addMovedButtonDescription"), Term("get_15_sec"));

    Run("tap addMovesButton; settle");
    EXPECT_EQ(Counter(), "15");
    Run(std::string(RedChain) + "; until WonPopup");
    // Seven whole steps of two seconds are left.
    EXPECT_EQ(GetPlayer().LevelDataOf(3).maxPoints, 75 + 150 + 150 + 150 + 280 + 0 + 320 + 320);
}

// ---- Pausing, leaving and lives

TEST_F(Level, LeavingCostsALifeOnlyAfterAMove) {
    Design(3, "moves 9\ngoals red 90\nstars 6000");
    Enter();
    // The first back key opens the pause popup and the second closes it; the pause button then
    // opens it again.
    Run("back; until PausePopup; back; settle; tap pauseButton; tap musicToggle");
    EXPECT_FALSE(GetGlobals().MusicIsOn());
    Run("tap backToMapButton; until MapScreen");
    EXPECT_EQ(GetPlayer().Lives(), 5);

    Enter();
    // A restart after a move costs a life just as leaving does, and the new attempt begins with
    // all moves and the full goal.
    Run(std::string(RedChain) + "; wait 1; tap pauseButton; tap restartButton; until MissionInfoPopup");
    EXPECT_EQ(GetPlayer().Lives(), 4);
    Run("tap startMissionButton; settle");
    EXPECT_EQ(Counter(), "9");
    EXPECT_EQ(TextOf("amountText"), "90");

    Run(RedChain);
    // Closing the game in the middle of a level that has seen a move counts as leaving it.
    Quit();
    EXPECT_EQ(GetPlayer().Lives(), 3);
}

TEST_F(Level, NoLevelStartsWithoutALifeOrWithoutItsFiles) {
    PrepareLevel(3);
    Prepare([](Player& player) { player.SetLives(0); });
    GoToMap();
    Run("tap playButton; tap startMissionButton; until LivesShopPopup");
    Run("tap closeButton; tap closePopupButton; until MapScreen");

    // The JSON breaks off in the middle, so the level cannot be read. The player sees a general
    // message, and the log names the file in a single error.
    ReplaceAsset("Configs/GridConfigs/grid3.json", "{\"items\": [");
    Run("tap playButton; until GeneralMessagePopup");
    EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("grid3")));
    log.Clear();
    Run("tap okayButton; until MapScreen");
}

// ---- Boosters

TEST_F(Level, EachBoosterStrikesWhatItPromisesAndCostsNoMove) {
    struct Case {
        BoosterType type;
        std::string name;
        /// Of the drops at 1,0 and 0,1 and the one tapped, at 1,1.
        int survivors;
    };
    Design(20, "moves 9\ngoals red 90\nstars 6000");
    Enter();
    for (const Case& each :
         {Case{BoosterType::Hammer, "Hammer", 0b110}, Case{BoosterType::Shark, "Shark", 0b100},
          Case{BoosterType::Snake, "Snake", 0b010}, Case{BoosterType::Shuffle, "Shuffle", 0b111}}) {
        SCOPED_TRACE(each.name);
        const int stock = GetPlayer().BoosterCount(each.type);
        // Looked up before the strike, because afterwards other drops may have fallen into these
        // cells, and anew each round because the board has changed.
        const int watched[] = {IdAt(1, 0), IdAt(0, 1), IdAt(1, 1)};
        Run("tap " + each.name);
        EXPECT_EQ(TextOf("boosterTitle"), each.name);
        Run("chain 1,1; settle");

        const std::vector<Json> entities = Run("board")["entities"].Items();
        int survivors = 0;
        for (const int id : watched) {
            // Doubling shifts the earlier answers up one bit. Stays, gone, gone becomes 1, 2, 4,
            // which is 0b100.
            survivors = survivors * 2 + std::ranges::any_of(entities, [id](const Json& entity) {
                            return entity["id"].AsInt() == id;
                        });
        }
        EXPECT_EQ(survivors, each.survivors);
        EXPECT_EQ(GetPlayer().BoosterCount(each.type), stock - 1);
        EXPECT_EQ(TextOf("boosterTitle"), "<none>");
        EXPECT_EQ(Counter(), "9");
    }
}

TEST_F(Level, TheBarOffersWhatIsUnlockedAndAnEmptyStockOpensTheShop) {
    Design(14, "moves 9\ngoals red 90\nstars 6000");
    Prepare([](Player& player) { player.SetBoosterSharkCount(0); });
    Enter();
    EXPECT_THAT(Controls(), ElementsAre("pauseButton", "Hammer", "Shark"));
    // While Hammer is chosen, a tap on Shark does nothing; a second tap on Hammer puts it back.
    Run("tap Hammer; tap Shark");
    EXPECT_EQ(TextOf("boosterTitle"), "Hammer");

    Run("tap Hammer; tap Shark; until BoosterShopPopup");
    const float seconds = Run("board")["seconds"].AsFloat();
    // The back key leaves the shop open, since its small pack is bought next, and the board's
    // clock stands still behind it.
    Run("back; wait 1");
    EXPECT_EQ(Run("board")["seconds"].AsFloat(), seconds);
    Run("tap smallPackButton; settle; tap Shark");
    EXPECT_EQ(TextOf("boosterTitle"), "Shark");
}

TEST_F(Level, AWinByBoostersAloneCostsNoLife) {
    Design(14, "moves 3\ngoals red 3\nstars 6000");
    Enter();
    // Shark clears the top row, so the three reds meet the goal without a move. They still count
    // towards the challenge.
    Run("tap Shark; chain 1,0; until WonPopup; tap backToTheMapButton; until MapScreen");
    EXPECT_EQ(GetPlayer().Lives(), 5);
    EXPECT_EQ(GetPlayer().CurrentChallenge().currentMovesLevel, 1);
    EXPECT_EQ(GetPlayer().CurrentChallenge().currentRed, 3);
}

TEST_F(Level, TimeThatRunsOutWaitsForTheBoosterOnItsWay) {
    Design(14, "seconds 3\ngoals red 3\nstars 6000");
    Enter();
    const int sharks = GetPlayer().BoosterSharkCount();
    // Taps a cell 0.2 seconds before the time is up, so the time runs out while the booster is at
    // work. With 3 seconds and 0.5 gone it waits 2.3.
    const auto aimAtTheLastMoment = [this](std::string_view cell) {
        const Json board = Run("tap Shark; board");
        const float left = board["maxSeconds"].AsFloat() - board["seconds"].AsFloat();
        Run(fmt::format("wait {}; chain {}", left - 0.2f, cell));
    };

    // The bottom row holds no reds, so the level is lost once the booster is done; the top row,
    // aimed at later, turns the same moment into a win.
    aimAtTheLastMoment("1,2");
    Run("until LostPopup");
    EXPECT_EQ(GetPlayer().BoosterSharkCount(), sharks - 1);

    // The 15 seconds are added to the limit of 3, not put in its place.
    EXPECT_EQ(Run("tap addMovesButton; settle; board")["maxSeconds"].AsInt(), 18);
    Quit();

    Enter();
    aimAtTheLastMoment("1,0");
    Run("until WonPopup");
    EXPECT_EQ(GetPlayer().BoosterSharkCount(), sharks - 2);
}

TEST_F(Level, StartBoostersAndTheStreakRewardEachTakeADropOfTheirOwn) {
    Design(53, "moves 1\ngoals red 90\nstars 6000");
    Prepare([](Player& player) { player.GetGlobals().SetLevelsWonInRow(3); });
    const int balloons = GetPlayer().BoosterBalloonCount();
    const int lines = GetPlayer().BoosterLineDestroyerCount();
    Enter("tap Balloon; tap LineDestroyer");
    // The nine drops divide into 2 + 3 + 4. Two of the five special ones were chosen in the popup
    // and three come from the streak; if two had landed on one drop, more than four plain ones
    // would be left.
    EXPECT_EQ(CountOf("NeighbourDestroyer"), 2);
    EXPECT_EQ(CountOf("LineDestroyer"), 3);
    EXPECT_EQ(CountOf("ColorDrop"), 4);
    EXPECT_EQ(GetPlayer().BoosterBalloonCount(), balloons - 1);
    EXPECT_EQ(GetPlayer().BoosterLineDestroyerCount(), lines - 1);

    Run("bot; until LostPopup");
    EXPECT_EQ(TextOf("levelRewardInfoText"), Term("levelreward_loose"));
    Run("tap restartButton; until MissionInfoPopup");
    EXPECT_EQ(GetGlobals().LevelsWonInRow(), 0);
}

TEST_F(Level, NoPopupSlipsUnderTheMissionPopupOfARestart) {
    Design(8, "moves 9\ngoals red 90\nstars 6000");
    Enter();
    // The multiplayer button is tapped as soon as the map is there, before the restart has opened
    // its mission popup.
    Run("tap pauseButton; tap restartButton; until MapScreen; tap multiplayerButton; until MissionInfoPopup");
    EXPECT_THAT(Popups(), testing::ElementsAre("MissionInfoPopup"));
}

TEST_F(Level, AStartBoosterThatFindsNoDropIsNotSpent) {
    // Only the middle drop is unmarked. Balloon takes it, so LineDestroyer finds none and keeps
    // its stock.
    Design(3, "moves 9\ngoals red 90\nstars 6000", "r- r r|\n");
    const int balloons = GetPlayer().BoosterBalloonCount();
    const int lines = GetPlayer().BoosterLineDestroyerCount();
    Enter("tap Balloon; tap LineDestroyer");
    EXPECT_EQ(GetPlayer().BoosterBalloonCount(), balloons - 1);
    EXPECT_EQ(GetPlayer().BoosterLineDestroyerCount(), lines);
}

// ---- The goals on show

TEST_F(Level, AHiddenGoalShowsItsAmountOnceTheOneBeforeIsReached) {
    Design(3, "moves 9\nhidden red 3 purple 40\nstars 6000");
    Enter();
    Run("chain 0,0 1,0 2,0; settle; wait 0.3");
    EXPECT_EQ(TextOf("amountText"), "40");
}

TEST_F(Level, APointsGoalShowsTheScoreAgainstItsTarget) {
    Design(3, "moves 9\npoints 5000\nstars 6000");
    GoToMap();
    Run("tap playButton; until MissionInfoPopup");
    EXPECT_EQ(TextOf("pointsCountText"), "5000 points");
    Run(std::string("tap startMissionButton; settle;") + RedChain);
    EXPECT_EQ(TextOf("pointsCountText"), "75/5000");
}

TEST_F(Level, TheBoardHasSettledOnlyOnceTheRainbowStainHasArrived) {
    Design(3, "moves 9\ngoals bubble 900\nstars 6000", "? ? ? ?\n? ? ? ?\n? ? ? ?\n? ? ? ?\n");
    Enter();
    // Six moves in a row must each find a board ready for them; the 3 left of 9 shows that none
    // was lost.
    Run("bot 6");
    EXPECT_EQ(Counter(), "3");
}

// ---- Versus

struct VersusLevel : Level {
    // Writes down what the level reports, in order. A bare "canceled " therefore also proves that
    // it was reported once and that no completion came.
    struct Attempt final : LevelAttempt {
        void OnLevelCompleted(LevelResult, GameplayScreen&) override { heard += "completed "; }
        void OnLevelCanceled(GameplayScreen&) override { heard += "canceled "; }
        std::string heard;
    };

    void Start(std::string_view board) {
        Design(20, "moves 1\ngoals red 90\nstars 6000", board);
        GoToMap();
        // The screen is pushed directly, with no opponent or server, and reports to the attempt
        // that the fixture shares with it. The attempt can still be read after the screen has
        // closed.
        Game().App().navigation.PushMenuScreen(Game().Installer().GetFactories().gameplayScreen.Create(
            LevelStart{.level = *LevelFiles::Load(Game().App().resources, 20),
                       .attempt = attempt,
                       .isMultiplayer = true}));
        Run("settle");
    }

    const std::shared_ptr<Attempt> attempt = std::make_shared<Attempt>();
};

TEST_F(VersusLevel, RunningOutOfChainsIsNoResult) {
    Start("r y\n");
    Run("until GeneralMessagePopup");
    EXPECT_EQ(TextOf("message"), Term("no_moves_multiplayer"));
    Run("tap okayButton; wait 1");
    EXPECT_EQ(attempt->heard, "canceled ");
}

TEST_F(VersusLevel, ItCountsUpAndItsTimeLimitReplacesAnOpenQuestion) {
    Start(SmallBoard);
    EXPECT_THAT(Controls(), ElementsAre("cancelButton"));
    // Two moves are made although the level allows one, so the move limit does not end a versus
    // game.
    Run("bot 2; wait 1");
    EXPECT_EQ(Counter(), "2");

    // The time spent away passes the limit while the question is open. Its message must take the
    // question's place, not lie on top of it.
    Run("back; until GeneralQuestionPopup; away 421; until GeneralMessagePopup");
    EXPECT_THAT(Popups(), ElementsAre("GeneralMessagePopup"));
    Run("tap okayButton; wait 1");
    EXPECT_EQ(attempt->heard, "canceled ");
    Quit();
    EXPECT_EQ(GetPlayer().Lives(), 5);
}

}  // namespace
}  // namespace glintfall
