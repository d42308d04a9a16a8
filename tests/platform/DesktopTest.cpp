/*
 * Checks what the program makes of its surroundings: the language, the time zone, a display it
 * cannot reach and a sound driver that does not exist. The tests steer this through environment
 * variables, which the fixture changes before the code under test runs and restores afterwards.
 * The environment belongs to the whole process, so these tests must not share it with other
 * threads.
 */
#include <cstdlib>
#include <ctime>
#include <map>

#include <gmock/gmock.h>

#include "platform/SdlAudio.h"
#include "platform/SdlWindow.h"
#include "platform/SystemClock.h"
#include "platform/SystemLanguage.h"
#include "support/base/LogCapture.h"

namespace glintfall {
namespace {

class Desktop : public testing::Test {
protected:
    ~Desktop() override {
        for (const auto& [name, value] : _saved) {
            Put(name.c_str(), value ? value->c_str() : nullptr);
        }
    }

    /// Sets an environment variable for this test; null removes it.
    void Set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        // The emplace does nothing for a name already saved, so a test that sets LANGUAGE four
        // times still gets back the value from before its first change. The text is copied because
        // a later setenv may invalidate what getenv returned.
        _saved.emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
        Put(name, value);
    }

    Resources resources;

private:
    static void Put(const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
        tzset();
    }

    std::map<std::string, std::optional<std::string>> _saved;
};

TEST_F(Desktop, TheLanguageComesFromTheStrongestLocaleVariable) {
    // An empty LC_ALL counts as unset and lets LANG decide, while "C.UTF-8" hides de_DE and gives
    // "en". The first entry of LANGUAGE beats both.
    const struct {
        const char* language;
        const char* all;
        const char* lang;
        const char* expected;
    } cases[] = {{nullptr, nullptr, nullptr, "en"},
                 {nullptr, "", "zh_CN.UTF-8", "zh"},
                 {nullptr, "C.UTF-8", "de_DE", "en"},
                 {"ko:en", "fr_FR@euro", nullptr, "ko"}};
    Set("LC_MESSAGES", nullptr);
    for (const auto& [language, all, lang, expected] : cases) {
        Set("LANGUAGE", language);
        Set("LC_ALL", all);
        Set("LANG", lang);
        EXPECT_EQ(SystemLanguage(), expected);
    }
}

TEST_F(Desktop, LocalTimeFollowsTheZoneThroughTheYear) {
    // Summer time begins at 02:00 local time on the last Sunday in March, here the 29th. So 00:59
    // UTC is 01:59, and one minute later 02:00 is skipped for 03:00.
    Set("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const SystemClock clock;
    EXPECT_EQ(clock.ToLocal(*DateTime::ParseIso("2026-03-29T00:59:00")).ToIso(), "2026-03-29T01:59:00");
    EXPECT_EQ(clock.ToLocal(*DateTime::ParseIso("2026-03-29T01:00:00")).ToIso(), "2026-03-29T03:00:00");
}

TEST_F(Desktop, WithoutADisplayTheWindowSaysSo) {
    Set("DISPLAY", nullptr);
    Set("SDL_VIDEODRIVER", nullptr);
    // If this were unset, the Wayland client library would try its default socket, so it gets a
    // path that leads nowhere.
    Set("WAYLAND_DISPLAY", "/nonexistent");
    EXPECT_THAT([&] { SdlWindow window(resources); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST_F(Desktop, WithoutASoundDeviceThereIsOneWarningAndSilence) {
    Set("SDL_AUDIODRIVER", "none-such");
    const LogCapture log;
    SdlAudio audio(resources);
    audio.TransitionTo({true, true}, 0.5f);
    audio.PlayMusic("sound/MapMusic");
    audio.PlayEffect("sound/BubblePop");
    audio.SetPaused(true);
    audio.Update(1);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("without sound")));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace glintfall
