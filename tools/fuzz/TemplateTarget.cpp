// Templates: each is instantiated, run for a few frames and drawn.
#include <fstream>

#include "base/Files.h"
#include "base/VirtualClock.h"
#include "engine/Scene.h"
#include "engine/templates/TemplateLibrary.h"
#include "fuzz/FuzzTarget.h"
#include "player/LocalizedTerms.h"

namespace glintfall {
namespace {

// Measures a line by its count of characters, so a line of 3 is 3 wide and layout needs no font
// file.
struct SquareFonts final : FontMetrics {
    float Width(std::u32string_view line) const override { return static_cast<float>(line.size()); }
    bool HasGlyph(char32_t) const override { return true; }
};

std::vector<std::string> ShippedTemplates() {
    const Resources resources;
    std::vector<std::string> templates;
    for (const std::string& path : resources.List("", ".json")) {
        // Configs/ is matched anywhere in a path, the other two folders just at its start.
        if (path.find("Configs/") == std::string::npos && !path.starts_with("art/") &&
            !path.starts_with("terms/")) {
            templates.push_back(resources.LoadJson(path).Dump());
        }
    }
    return templates;
}

void Run(const Json& input) {
    static const TemporaryFolder folder;
    // The shipped folder stays listed beside the temporary one, so that an input may name
    // resources the game ships.
    static const Resources resources({folder.Path(), Resources::ShippedFolder()});
    static const LocalizedTerms terms(resources);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Instantiate asks for it.
    std::ofstream(folder.Path() / "Input.json") << input.Dump();

    // One scene serves every input, since reading the sprites' indexes takes far longer than any template.
    static VirtualClock clock;
    static Scheduler scheduler(clock);
    static const SquareFonts fonts;
    static Scene scene({scheduler, resources, fonts, terms}, 1);
    // Made anew for each run, since every input goes by the same name.
    TemplateLibrary templates(resources, scene.Sprites());
    templates.Instantiate("Input", scene.Root());
    DrawList picture;
    for (const double seconds : {VirtualClock::FrameSeconds, 0.1, 1.0}) {
        clock.Advance(seconds);
        scene.Update();
        scene.Draw(picture);
    }
    // The scene outlives the run, so objects left in it would pile up and be drawn with the next
    // input.
    scene.Clear();
}

}  // namespace

FuzzTarget TemplateTarget() {
    return {ShippedTemplates, Run};
}

}  // namespace glintfall
