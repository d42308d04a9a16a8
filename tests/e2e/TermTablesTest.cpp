// The term tables against each other, against the fonts, and against what the game asks of them.
#include <set>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Resources.h"
#include "base/Text.h"
#include "platform/SdlFonts.h"
#include "player/LocalizedTerms.h"
#include "support/e2e/TermUses.h"

namespace glintfall {
namespace {

using testing::IsEmpty;
using Table = std::map<std::string, std::string>;

// A std::map, so that comparisons walk the terms in key order and a list of differences comes out
// sorted.
Table LoadTable(const std::string& language) {
    Table table;
    for (const auto& [term, text] : Resources().LoadJson("terms/" + language).Members()) {
        table[term] = text.AsString();
    }
    return table;
}

// Looks one way only. A test that wants two tables to have equal keys calls it twice, with the
// arguments swapped.
template <class Map>
std::vector<std::string> KeysOnlyIn(const Map& first, const Map& second) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : first) {
        if (!second.contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

/// Each opening brace with the two characters after it, so that a damaged placeholder differs too.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> placeholders;
    // "{0} of {1}" gives "{0}" and "{1}". A brace near the end of the text gives a shorter piece,
    // as substr stops there. The multiset counts repeats but ignores order, so a translation may
    // swap its placeholders.
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        placeholders.insert(text.substr(at, 3));
    }
    return placeholders;
}

TEST(TermTables, EnglishHasEveryTermThatIsUsedAndNoOther) {
    // merge and emplace keep the entry that is already there, so a term used in several places is
    // reported with the first one found, code before templates before levels.
    TermPlaces used = TermsInCode();
    used.merge(TermsInTemplates());
    used.merge(TermsInLevels());
#define ADD_ACCESSOR(term) used.emplace(#term, "src/player/TermNames.h");
    GLINTFALL_TERM_NAMES(ADD_ACCESSOR)
#undef ADD_ACCESSOR

    const Table english = LoadTable("en");
    for (const std::string& term : KeysOnlyIn(used, english)) {
        // The key comes from the map itself, so operator[] inserts nothing here.
        ADD_FAILURE() << used[term] << " uses \"" << term << "\", which assets/terms/en.json lacks";
    }
    EXPECT_THAT(KeysOnlyIn(english, used), IsEmpty()) << "nothing uses these terms";
}

TEST(TermTables, TheEightLanguagesAreShipped) {
    // A superset, so that a further language does not fail the test.
    EXPECT_THAT(ShippedLanguages(), testing::IsSupersetOf({"en", "ru", "de", "fr", "it", "es", "ko", "zh"}));
}

struct TermTable : testing::TestWithParam<std::string> {
    const Table table = LoadTable(GetParam());
};

TEST_P(TermTable, HasTheTermsAndPlaceholdersOfEnglish) {
    EXPECT_EQ(LocalizedTerms(Resources(), GetParam()).lang(), GetParam()) << "the game does not load it";

    const Table english = LoadTable("en");
    EXPECT_THAT(KeysOnlyIn(english, table), IsEmpty()) << "translate these in every table of assets/terms";
    EXPECT_THAT(KeysOnlyIn(table, english), IsEmpty()) << "English has no such terms";
    for (const auto& [term, text] : table) {
        EXPECT_NE(text, "") << term;
        // at() would throw for a term that English lacks, and such terms have been reported above.
        if (english.contains(term)) {
            EXPECT_EQ(Placeholders(text), Placeholders(english.at(term))) << term;
        }
    }
}

// Read as text, since a parser keeps only one of two equal keys. Merging by union makes such pairs.
TEST_P(TermTable, IsSortedWithOneKeyALineAndNoneTwice) {
    const std::string file = ReadFile(Resources().Locate("terms/" + GetParam(), ".json").value()).value();
    std::vector<std::string_view> keys;
    for (const std::string_view line : Split(file, "\n")) {
        // Split cuts at the quotes and drops empty pieces, so a line like "draw": "Draw" begins
        // with the piece draw. A line with only a brace gives one piece and is passed over.
        if (const std::vector<std::string_view> pieces = Split(Trim(line), "\""); pieces.size() > 1) {
            // Strictly less, so an equal neighbour fails as well as one out of order. The empty
            // string stands before the first key.
            EXPECT_LT(keys.empty() ? "" : keys.back(), pieces[0]);
            keys.push_back(pieces[0]);
        }
    }
    // Two keys on one line would add one key here but two entries to the parsed table.
    EXPECT_EQ(keys.size(), table.size());
}

TEST_P(TermTable, UsesOnlyCharactersThatTheFontsHave) {
    const SdlFonts fonts;
    for (const auto& [term, text] : table) {
        std::u32string missing = DecodeUtf8(text);
        // A line break needs no glyph. What is left over is printed by the failure as readable
        // text.
        std::erase_if(missing, [&](char32_t each) { return each == U'\n' || fonts.HasGlyph(each); });
        EXPECT_EQ(EncodeUtf8(missing), "") << term;
    }
}

// The instance has no prefix and the lambda names each one, so a failure reads
// TermTable.UsesOnlyCharactersThatTheFontsHave/de.
INSTANTIATE_TEST_SUITE_P(, TermTable, testing::ValuesIn(ShippedLanguages()),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace glintfall
