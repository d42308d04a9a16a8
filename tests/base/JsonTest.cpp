/*
 * Tests reading and writing JSON, and finding files in a list of folders. Errors must name the
 * document and the place, written text must survive a round trip, and lookups must respect the
 * order of the folders.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/JsonWriter.h"
#include "base/Resources.h"

namespace glintfall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, AnErrorNamesTheDocumentAndThePlace) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"a": [{"b": 1}, {"b": "1"}]})", "file: a[1].b: expected an integer"},
        {R"({"a": [{}]})", "file: a[0].b: missing, expected an integer"},
        {R"({"a": [{"b": 4000000000}]})", "file: a[0].b: expected a 32-bit integer"},
        {R"({"a": [7]})", "file: a[0]: expected an object"},
        {R"({"a": {}})", "file: a: expected an array"},
        {"{\n\"a\": [,", "file: parse error at line 2"},
        {std::string(100'000, '['), "file: nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [&] {
            // Every case takes the same path, an object, its array "a" and an integer "b" in each
            // item, and fails at a different step of it.
            for (const Json& item : Json::Parse(text, "file")["a"].Items()) {
                item["b"].AsInt();
            }
        };
        EXPECT_THAT(read, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(Json, WhatIsWrittenReadsBack) {
    const std::string text = JsonObject()
                                 .Add("z", "\"\\\n\x01я\xFF")
                                 .Add("a", JsonArray().Add(-1).Add(true).Add(0.1f).Add(std::optional<int>()))
                                 .Text();
    // Keys keep the order in which they were added, the control character is escaped, the invalid
    // byte FF is dropped, and 0.1f is written in its short form.
    EXPECT_EQ(text, R"({"z":"\"\\\n\u0001я","a":[-1,true,0.1,null]})");
    EXPECT_EQ(Json::Parse(text, "text").Dump(), text);
}

TEST(Resources, EarlierFoldersWinAndNoPathLeadsOutside) {
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFile(folder.Path() / "first/A/x.json", "1"));
    ASSERT_TRUE(WriteFile(folder.Path() / "second/A/x.json", "2"));
    ASSERT_TRUE(WriteFile(folder.Path() / "second/A/y.json", "3"));
    const Resources resources({folder.Path() / "first", folder.Path() / "second"});

    EXPECT_EQ(resources.LoadJson("A/x").AsInt(), 1);
    // Both folders hold A/x, but it is listed once.
    EXPECT_THAT(resources.List("A", ".json"), testing::ElementsAre("A/x", "A/y"));
    EXPECT_FALSE(resources.Locate("../second/A/y", ".json"));
    // Differs from A/x in case alone and must not be found.
    EXPECT_THROW(resources.LoadJson("a/x"), JsonError);
}

}  // namespace
}  // namespace glintfall
