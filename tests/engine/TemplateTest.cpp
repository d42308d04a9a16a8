/*
 * Exercises templates written as JSON: a test writes one, instantiates it into the fixture's scene
 * and then looks at the nodes, the picture or the error log. The log is shared by a whole test and
 * keeps its errors, so the tests clear it between cases whose errors must be told apart.
 * Inheritance, faulty input, missing nodes and particle playback are covered in turn.
 */
#include "engine/widgets/Particles.h"
#include "engine/widgets/Text.h"
#include "support/engine/SceneFixture.h"

namespace glintfall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Template = SceneFixture;

TEST_F(Template, InheritsChangesAndAppendsWithoutTouchingItsBase) {
    WriteTemplate("Base", R"({"size": 50, "sprites": {"a": "solid"}, "children": [
        {"name": "holder", "children": [{"name": "caption", "type": "Text", "term": "ok", "style": "title"}]}]})");
    // The override finds "caption" by its base name and renames it, so the derived tree has to be
    // asked for "title". The appended child comes after the inherited "holder", hence sibling
    // index 1.
    Node& derived = Make(R"({"extends": "Base", "sprites": {"b": "ui/dot"}, "children": [{"name": "more"}],
        "override": {"caption": {"name": "title", "fontSize": 11}}})");
    Node& base = scene.Root().Instantiate("Base");

    EXPECT_EQ(derived.Size(), Vec2::Both(50));
    EXPECT_EQ(derived.Bind("more").SiblingIndex(), 1);
    EXPECT_EQ(derived.Bind<Text>("title").GetText(), "ok");
    EXPECT_EQ(derived.Bind<Text>("title").Style().fontSize, 11);
    EXPECT_EQ(derived.Data().sprites.size(), 2U);
    // The base is instantiated after the derived template, so a merge that wrote into the shared
    // base would show here as font size 11 or a second sprite.
    EXPECT_GT(base.Bind<Text>("caption").Style().fontSize, 11);
    EXPECT_EQ(base.Data().sprites.size(), 1U);
}

TEST_F(Template, AFaultGivesOneLineWithTheFileAndThePlaceAndTheRestIsUsed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"colour": 1})", "children[0].colour: unknown key"},
        {R"({"sprite": "ui/dot"})", "children[0].sprite: unknown key for the type Node"},
        {R"({"type": "Image", "sprite": "ui/none"})", "children[0].sprite: no sprite \"ui/none\""},
        {R"({"type": "Text", "color": "pink"})", "children[0].color: unknown colour"},
        {R"({"type": "Text", "name": "a", "term": "missing"})", "/a: no term \"missing\""},
        {R"({"type": "Slider"})", "children[0].type: unknown value"},
        {R"({"size": [1]})", "children[0].size: expected 2 items"},
        {R"({"extends": "Nowhere"})", "children[0].extends: cannot load"},
        {R"({"override": {"nobody": {}}})", "children[0].override.nobody: no such node"},
        {R"({"with": {"Magic": {}}})", "children[0].with.Magic: unknown behaviour"},
        {R"({"animator": {"states": {"A": {"tracks": [{"node": "b", "property": "x", "keys": [[0, 0]]}]}}}})",
         "the node \"b\" is missing"},
        {"7", "children[0]: expected an object"},
    };
    for (const auto& [child, message] : cases) {
        // The faulty child comes first, which is why the expected places begin with children[0],
        // and "sound" after it shows that loading went on. Doubled braces are literal braces to
        // fmt.
        Node& node = Make(fmt::format(R"({{"children": [{}, {{"name": "sound"}}]}})", child));
        EXPECT_TRUE(node.Find("sound")) << child;
        // ElementsAre with one matcher also fails on a second error, so a fault must not set off
        // follow-up messages.
        EXPECT_THAT(log.Errors(),
                    ElementsAre(testing::AllOf(HasSubstr(node.Name() + ".json"), HasSubstr(message))));
        log.Clear();
    }
}

TEST_F(Template, OneThatCannotBeReadGivesNothingAndAMissingNodeAHiddenStandIn) {
    WriteTemplate("Broken", "{\n\"size\": }");
    // A template that extends itself must end in an error and not in endless recursion.
    WriteTemplate("Circle", R"({"extends": "Circle"})");
    for (const std::string path : {"Broken", "Circle", "Absent"}) {
        EXPECT_FALSE(scene.Root().TryInstantiate(path));
        EXPECT_THAT(log.Errors(), Contains("Cannot instantiate " + path));
    }
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("Broken.json: parse error at line 2")));
    log.Clear();

    // Bind returns a reference, so a missing node still has to yield a usable Text. It takes calls
    // but draws nothing, even once set active.
    Text& standIn = Make("{}").Bind<Text>("title");
    standIn.SetText("unseen");
    standIn.SetActive(true);
    EXPECT_THAT(Picture().items, testing::IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre(R"(Test1.json: Test1: the node "title" is missing)"));
    log.Clear();
}

TEST_F(Template, AnEmitterAndThoseBelowItPlayUntilTheLastParticleIsGone) {
    auto& emitter =
        dynamic_cast<Particles&>(Make(R"({"type": "Particles", "particles": ["ui/dot"], "burst": 5,
        "duration": 0, "life": 1, "children": [
        {"type": "Particles", "particles": ["ui/dot"], "rate": 30, "duration": 0.19, "life": 0.5}]})"));
    emitter.Play();
    RunSeconds(0.4);
    // The parent's burst gives 5. The child emits for 0.19 s at 30 a second, which is 5.7 and
    // counts as 6, the first at time 0. At 0.4 s none has reached the end of its life.
    EXPECT_EQ(Picture().items.size(), 5U + 6U);
    RunSeconds(0.7);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_THAT(Picture().items, testing::IsEmpty());
}

}  // namespace
}  // namespace glintfall
