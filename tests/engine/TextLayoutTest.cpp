/*
 * Checks how text is fitted into a box, using fonts of even width so that each result can be
 * worked out by hand. Each case goes through the same steps: decode, fit, join the lines with bars
 * and compare lines, font size and overflow.
 */
#include "base/Text.h"
#include "engine/widgets/TextLayout.h"
#include "support/engine/SceneFixture.h"

namespace glintfall {
namespace {

TEST(TextLayout, WrapsThenShrinksThenCutsOrOverflows) {
    struct Case {
        const char* text;
        Vec2 box;  // at size 20 a character is 10 wide and a line 20 high
        const char* lines;
        float fontSize = 20;
        bool cuts = false;
        bool overflows = false;
    };
    // "aa bb cc" would fit into 90, yet the lines are expected balanced. A Chinese comma may not
    // begin a line. "Bravo !" is 7 characters: at 17 it is 59.5 wide and fits 60, at 18 it would
    // be 63.
    const Case cases[] = {
        {"one two three", {70, 40}, "one two|three"},
        {"aa bb cc dd", {90, 40}, "aa bb|cc dd"},
        {"aa? bb cc dd", {90, 40}, "aa?|bb cc dd"},
        {"a\n\nb", {70, 60}, "a||b"},
        {"", {70, 20}, ""},
        {"红色的水滴，好", {50, 40}, "红色的水|滴，好"},
        {"你好，红色的水滴", {60, 40}, "你好，|红色的水滴"},
        {"Bravo !", {60, 40}, "Bravo !", 17},
        {"unbreakable", {88, 40}, "unbreakable", 16},
        {"unbreakable", {40, 40}, "unbreakable", 10, false, true},
        {"unbreakable", {40, 40}, "unbreak…", 10, true},
        {"one two three four", {40, 15}, "one two…", 10, true},
    };
    for (const Case& each : cases) {
        const TextStyle style{.fontSize = 20, .minFontSize = 10, .lineSpacing = 1, .cuts = each.cuts};
        const TextLayout layout = TextLayout::Fit(DecodeUtf8(each.text), style, each.box, EvenFonts());
        std::string lines;
        for (const std::u32string& line : layout.lines) {
            lines += "|" + EncodeUtf8(line);
        }
        // Drops the leading bar. Empty text must still give one empty line, since substr(1) throws
        // on an empty string.
        EXPECT_EQ(lines.substr(1), each.lines);
        EXPECT_EQ(layout.fontSize, each.fontSize) << each.text;
        EXPECT_EQ(layout.overflows, each.overflows) << each.text;
    }
}

}  // namespace
}  // namespace glintfall
