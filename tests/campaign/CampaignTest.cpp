// The rules that the shipped levels keep as a set (docs/campaign.md).
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/Enum.h"
#include "board/Missions.h"
#include "board/MultiplayerLevelsConfig.h"
#include "levels/LevelCompiler.h"
#include "player/InitPlayerData.h"
#include "playtest/DifficultyPlan.h"
#include "playtest/Playtest.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {
namespace {

// Asks for 8 ranks of 20 maps each, 160 lookups in all; a level that serves several of them is
// kept once.
std::set<int> VersusLevels(std::string_view gameType) {
    constexpr int MapsPerRank = 20;
    std::set<int> levels;
    for (const char* rank :
         {"Novice", "Greenhorn", "Expert", "Master", "Grand Master", "Legend", "Divine", "Splasher"}) {
        for (int map = 0; map < MapsPerRank; ++map) {
            levels.insert(MultiplayerLevelsConfig::GetLevel(rank, map, gameType));
        }
    }
    return levels;
}

std::set<int> AllVersusLevels() {
    std::set<int> levels = VersusLevels("time");
    levels.merge(VersusLevels("moves"));
    return levels;
}

/// The cell types, goals and kinds of level that it uses. The colour goals are all one element.
std::set<std::string> ElementsOf(const CampaignLevel& level) {
    std::set<std::string> elements;
    for (const GridItemConfig& item : level.grid->items) {
        elements.emplace(NameOf(item.type));
    }
    for (const MissionItemConfig& goal : level.config.mission) {
        // In a points mission the goal's type is ignored and the element is "points". Otherwise a
        // type that is no keyword stands for a colour.
        const bool points = level.config.missionType == MissionType::Points;
        elements.insert(points ? "points" : Missions::IsKeyword(goal.type) ? goal.type : "colour goal");
    }
    if (level.IsTimed()) {
        elements.insert("timed");
    }
    if (level.config.mistery > 0) {
        elements.insert("hidden");
    }
    return elements;
}

// Levels come in rising order from 1, and the hint test relies on that order to find the first
// level with an element.
std::vector<CampaignLevel> LoadCampaign() {
    std::vector<CampaignLevel> levels;
    for (int number = 1; number <= CampaignLevel::Count; ++number) {
        levels.push_back(CampaignLevel::Load(Resources(), number));
    }
    return levels;
}

TEST(Campaign, UsesEveryElementOftenAndIntroducesEachWithAHint) {
    std::map<std::string, std::vector<CampaignLevel>> users;
    for (const CampaignLevel& level : LoadCampaign()) {
        for (const std::string& element : ElementsOf(level)) {
            users[element].push_back(level);
        }
    }
    std::vector<std::string> elements = {
        "beartrap", "bigpot",  "box",   "boxc",   "bubble",      "butterfly", "cage",     "dry",   "eddings",
        "fish",     "flag",    "glue",  "grapes", "leaf",        "leafc",     "metalbox", "nest",  "oil",
        "pot",      "ringbox", "stone", "water",  "colour goal", "points",    "timed",    "hidden"};
    for (const GridItemConfigType type : ValuesOf<GridItemConfigType>) {
        elements.emplace_back(NameOf(type));
    }
    for (const std::string& element : elements) {
        // The lookup adds an empty list for an element that no level uses, so a missing one fails
        // here with size 0. It must be an ASSERT, since front() on an empty list is undefined
        // behaviour.
        ASSERT_GE(users[element].size(), 5U) << element;
        const CampaignLevel& first = users[element].front();
        EXPECT_LE(first.Number(), 200) << element;
        // The first timed level is a versus level, which must have no hint.
        EXPECT_TRUE(first.HasTutorial() || element == "timed") << element;
    }
    EXPECT_FALSE(users.contains("gun"));
}

TEST(Campaign, TimesTheRightLevels) {
    constexpr int LastListed = 120;
    std::set<int> timed;
    for (const CampaignLevel& level : LoadCampaign()) {
        if (level.IsTimed()) {
            timed.insert(level.Number());
        }
    }
    // Parentheses matter: braces would make a vector of two iterators. upper_bound points past the
    // last timed level up to 120, and the set is sorted, so the result can be compared with the
    // list in order.
    const std::vector early(timed.begin(), timed.upper_bound(LastListed));
    EXPECT_EQ(early, ParseLevelList("10,11,18,47,55,56,64,65,69,70,72,85,86,95,97,98,103,109,115"));
    // After level 120 about one level in twelve is timed. The divisor 12.0 keeps the fraction that
    // an integer division would drop.
    EXPECT_NEAR(static_cast<double>(timed.size() - early.size()), (CampaignLevel::Count - LastListed) / 12.0,
                2);

    for (const int number : VersusLevels("moves")) {
        EXPECT_FALSE(timed.contains(number)) << number;
    }
    TestDevice device;
    const auto extraData = InitPlayerData::InitExtraData(device.globals);
    for (const ChallengeData& challenge : extraData.front().challenges) {
        EXPECT_FALSE(timed.contains(challenge.movesLevel.value())) << *challenge.movesLevel;
    }
}

TEST(Campaign, HasDifferentBoardsKnownHintsAndTheRightBoostersAndTutorials) {
    const Json terms = Resources().LoadJson("terms/en");
    const std::set<int> versus = AllVersusLevels();
    std::map<std::string, int> boards;
    for (const CampaignLevel& level : LoadCampaign()) {
        SCOPED_TRACE(level.Number());
        // Only the items go into this copy, so levels with the same cells count as equal even if
        // their tutorials or numbers of colours differ.
        const std::string board = LevelCompiler::ToJson(GridConfig{.items = level.grid->items});
        // emplace keeps the first entry for a board. If level 9 repeated the board of level 4,
        // this would yield 4 and fail.
        EXPECT_EQ(boards.emplace(board, level.Number()).first->second, level.Number());
        EXPECT_EQ(level.config.booster.has_value(), level.Number() >= 7);
        EXPECT_FALSE(level.HasTutorial() && versus.contains(level.Number()));
        for (const TutorialStep& step : level.grid->tutorial) {
            EXPECT_TRUE(terms.Has(step.text)) << step.text;
        }
    }
    // Every number up to Count was loaded above, so an equal number of files leaves no room for a
    // stray one.
    EXPECT_EQ(Resources().List("Configs/LevelConfigs", ".json").size(), size_t{CampaignLevel::Count});
}

/// The hand may be followed from either end, and no drop that falls in may spoil a later step.
TEST(Campaign, ScriptedTutorialsCanAlwaysBeFollowed) {
    for (const int number : {1, 2, 3}) {
        const CampaignLevel scripted = CampaignLevel::Load(Resources(), number);
        ASSERT_FALSE(scripted.grid->tutorial.at(0).fieldsToSelect.empty());
        for (uint64_t seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << number << ", seed " << seed);
            HeadlessLevel level(scripted.config, scripted.grid, seed);
            // A copy, since odd seeds reverse the cells and the grid is shared by all 20 runs.
            for (TutorialStep step : scripted.grid->tutorial) {
                if (seed % 2 == 1) {
                    std::ranges::reverse(step.fieldsToSelect);
                }
                // The board has to rest before the next chain. No Settle follows the last chain,
                // so the count below sees the state right after it.
                level.Settle();
                ASSERT_TRUE(step.fieldsToSelect.empty() || level.Chain(step.fieldsToSelect));
            }
            // The last chain of levels 2 and 3 fires the destroyer that the one before it gave.
            const int struck = level.Game().GetGroup(GameMatcher::DestroyedBy).Count();
            EXPECT_TRUE(number == 1 || struck > std::ssize(scripted.grid->tutorial.back().fieldsToSelect));
        }
    }
}

TEST(Campaign, VersusLevelsAreCompletedWithoutALimit) {
    for (const int number : AllVersusLevels()) {
        EXPECT_TRUE(Playtest(CampaignLevel::Load(Resources(), number).WithoutLimit()).Play(1, 0).Won())
            << number;
    }
}

class CampaignEra : public testing::TestWithParam<DifficultyPlan::Era> {};

TEST_P(CampaignEra, TheBotWinsEveryLevel) {
    // At the lowest pass rate allowed, a level fails this by chance once in 650,000 times.
    constexpr int MostRuns = 60;
    for (int number = GetParam().first; number <= GetParam().last; ++number) {
        Playtest playtest(CampaignLevel::Load(Resources(), number));
        int run = 0;
        // run ends as the number of losses before the first win. The odds given above fit a pass
        // rate of 20%: 0.8 to the power of 60 is about 1 in 650,000.
        while (run < MostRuns && !playtest.Play(1, run).Won()) {
            ++run;
        }
        EXPECT_LT(run, MostRuns) << "level " << number;
    }
}

// An era that starts at level 1 is named From1. GoogleTest needs unique names of letters, digits
// and underscores, so no two eras may start at the same level.
INSTANTIATE_TEST_SUITE_P(All, CampaignEra, testing::ValuesIn(DifficultyPlan::Eras),
                         [](const auto& era) { return "From" + std::to_string(era.param.first); });

}  // namespace
}  // namespace glintfall
