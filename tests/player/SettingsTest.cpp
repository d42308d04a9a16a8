/*
 * Pins how settings are encoded in the store and what happens when a stored value, a picture
 * number or a language file is unusable. Many tests write through the typed accessor and read the
 * raw store, or the other way round, so that a changed key or encoding shows at once. The sound
 * tests follow a switch from the settings to the mixer, and the language tests follow a term from
 * its JSON table to the text shown.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "player/InternalConfigs.h"
#include "support/base/LogCapture.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {
namespace {

using testing::ElementsAre;

struct SettingsTest : testing::Test, PlayerFixture {};

TEST_F(SettingsTest, KeysKeepTheEncodingsOfExistingFiles) {
    globals.SetCountMultiplayerGame(2);
    // The leading space belongs to the key; without it, a count already on disk would no longer be
    // found.
    EXPECT_EQ(store.GetInt(" CountMultiplayerGame"), 2);
    globals.SetMusicIsOn(false);
    // Off is stored as -1, and the flags below read 1 and 2 as off, so a flag must not be tested
    // for being nonzero.
    EXPECT_EQ(store.GetInt("MusicIsOn"), -1);
    store.SetInt("SoundIsOn", 1);
    EXPECT_FALSE(globals.SoundIsOn());
    store.SetInt("CoinsShowWasOpenKey", 2);
    EXPECT_FALSE(globals.CoinsShopWasOpen());

    globals.SetFBShareInCoinsShopAvailable(false);
    EXPECT_FALSE(globals.FBShareInCoinsShopAvailable());
    // Available is the default and is stored by removing the key; only the false state leaves a
    // value behind.
    globals.SetFBShareInCoinsShopAvailable(true);
    EXPECT_FALSE(store.HasKey("FBShareInCoinsShopAvailable"));

    const DateTime noon = *DateTime::ParseIso("1970-01-01T12:00:00");
    globals.SetRewardButtonEndTime(noon);
    // The stored number is the tick count, in units of 100 ns since year 1, shifted by INT64_MIN.
    // Noon adds 432,000,000,000 ticks to the 621,355,968,000,000,000 at the start of 1970.
    EXPECT_EQ(store.GetString("RewardButtonEndTime"), std::to_string(INT64_MIN + 621'356'400'000'000'000));
}

TEST_F(SettingsTest, ADateThatIsNotANumberReadsAsItsDefault) {
    // Nothing, a word, digits with a letter behind them, and a number too large for 64 bits: a
    // partly readable number must not be accepted either.
    for (const char* text : {"", "soon", "12x", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        for (const char* key : {"LastTimeBonusCollected", "FBGameWonSharedLastTime", "RewardButtonEndTime",
                                "lastTimeLifeAdded"}) {
            store.SetString(key, text);
        }
        EXPECT_EQ(globals.LastTimeBonusCollected().ToIso(), "2026-03-01T00:00:00");
        // Eight days before the fixture's clock, while the bonus default above is the midnight
        // that began the day before.
        EXPECT_EQ(globals.FBGameWonSharedLastTime().ToIso(), "2026-02-22T12:00:00");
        EXPECT_EQ(globals.RewardButtonEndTime(), DateTime());
        EXPECT_EQ(globals.LastTimeLifeAdded(), clock.Now().Ticks());
        // Reading this time has a side effect: the current time replaces the unreadable text in
        // the store.
        EXPECT_EQ(store.GetString("lastTimeLifeAdded"), std::to_string(clock.Now().Ticks()));
    }
}

TEST_F(SettingsTest, OnlyTallPhonesCountAsNonWide) {
    // The ratios are about 1.78, 2.0, 2.17 and 2.22, so the answer is a band with a limit on both
    // sides, not a single threshold.
    for (const auto& [height, isNonWide] :
         {std::pair{1920, false}, {2160, true}, {2340, true}, {2400, false}}) {
        globals.SetScreenSize(1080, height);
        EXPECT_EQ(globals.IsNonWideScreen(), isNonWide) << height;
    }
}

TEST_F(SettingsTest, TheSoundSwitchesMoveTheMixerAndStopNothing) {
    std::vector<bool> changes;
    const Scope scope;
    sound.MusicOnChanged.Subscribe(scope, [&](bool on) { changes.push_back(on); });
    sound.SetMusicIsOn(true);
    sound.SetMusicIsOn(false);
    // Music is on from the start, so switching it on again raises no event.
    EXPECT_THAT(changes, ElementsAre(false));
    EXPECT_EQ(audio.mixer, MixerSnapshot{.effectsAudible = true});

    sound.SetSoundIsOn(false);
    // Both switches are off, yet the clips still reach the output, since muting is left to the
    // mixer.
    sound.PlayMusic(MusicClipType::LevelMusic);
    sound.PlaySound(AudioClipType::DropSelect);
    EXPECT_EQ(audio.mixer, MixerSnapshot());
    EXPECT_THAT(audio.music, ElementsAre("sound/LevelMusic"));
    EXPECT_THAT(audio.effects, ElementsAre("sound/DropSelect"));

    sound.SetMusicIsOn(true);
    // A new output knows nothing of the earlier switches, so the controller must set its mixer
    // from the settings when it is built.
    RecordingAudioOutput nextRun;
    const SoundController restarted(globals, nextRun);
    EXPECT_EQ(nextRun.mixer, MixerSnapshot{.musicAudible = true});
}

TEST_F(SettingsTest, EveryNamedTermAndEveryEraHasAnEnglishText) {
    std::vector<std::string> missing;
// Turns each name in the term list into a string literal with a comma after it, which makes the
// list an array initialiser.
#define NAME_OF(term) #term,
    for (const char* term : {GLINTFALL_TERM_NAMES(NAME_OF)}) {
        if (terms.Get(term).empty()) {
            missing.emplace_back(term);
        }
    }
#undef NAME_OF
    EXPECT_THAT(missing, testing::IsEmpty());

    InternalConfigs configs = InternalConfigs::Load(resources);
    configs.EraConfigs.Localize(terms);
    // Each challenge shows the scroll of the same index.
    ASSERT_GE(configs.EraConfigs.EraScrollConfigs.size(), StartChallenges().size());
    // Scrolls are indexed from 0 but their terms are numbered from 1, so index 11 uses term 12.
    EXPECT_EQ(configs.EraConfigs.EraScrollConfigs[0].EraName, terms.title_pergament_1());
    EXPECT_EQ(configs.EraConfigs.EraScrollConfigs[11].EraDescription, terms.pergament_12());
}

TEST_F(SettingsTest, AnAvatarNumberWithoutAPictureGetsTheFirst) {
    const AvatarConfig avatars = AvatarConfig::Load(resources);
    EXPECT_EQ(avatars.Icon(11), "avatars/avatar_11");
    EXPECT_EQ(avatars.Icon(12), "avatars/avatar_0");
    EXPECT_EQ(avatars.Icon(-1), "avatars/avatar_0");
}

TEST(LocalizedTermsTest, ALanguageFallsBackToEnglishAndRightToLeftTextIsReordered) {
    const TemporaryFolder folder;
    // The German "no" is empty and the French table is cut off, to try a gap in one term and a
    // whole file that cannot be parsed.
    const std::pair<std::string, const char*> tables[] = {
        {"en", R"({"yes":"Yes","no":"No!"})"},
        {"de", R"({"yes":"Ja","no":""})"},
        {"he", R"({"yes":"\u05d0\u05d1 {0}\n\u05d2\u05d3"})"},
        {"fr", R"({"yes":)"},
    };
    for (const auto& [code, table] : tables) {
        ASSERT_TRUE(WriteFile(folder.Path() / "terms" / (code + ".json"), table));
    }
    const Resources resources({folder.Path()});
    LocalizedTerms terms(resources);
    EXPECT_THAT(LocalizedTerms::Codes(resources), ElementsAre("en", "de", "fr", "he"));

    // One `terms` object serves all cases, so a table left over from the case before would show.
    // Region and encoding are cut from the code, and a path is not followed. Hebrew letters are
    // reversed within each line while the placeholder stays whole. A language without a table is
    // quietly English; a broken table logs one error and keeps its language's name.
    const struct {
        const char* language;
        const char* name;
        const char* yes;
        size_t errors = 0;
    } cases[] = {
        {"de_AT.UTF-8", "German", "Ja"}, {"he", "Hebrew", "{0} \u05d1\u05d0\n\u05d3\u05d2"},
        {"ko", "English", "Yes"},        {"../de", "English", "Yes"},
        {"fr", "French", "Yes", 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.language);
        const LogCapture log;
        terms.SetLanguage(each.language);
        EXPECT_EQ(terms.LanguageName(), each.name);
        EXPECT_EQ(terms.yes(), each.yes);
        EXPECT_EQ(terms.no(), "No!");
        EXPECT_EQ(terms.Get("Yes"), "");
        EXPECT_EQ(log.Errors().size(), each.errors);
    }
}

}  // namespace
}  // namespace glintfall
