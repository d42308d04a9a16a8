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

struct SquareFonts final : FontMetrics {
    float Width(std::u32string_view line) const override { return static_cast<float>(line.size()); }
    bool HasGlyph(char32_t) const override { return true; }
};

std::vector<std::string> ShippedTemplates() {
    const Resources resources;
    std::vector<std::string> templates;
    for (const std::string& path : resources.List("", ".json")) {
        if (path.find("Configs/") == std::string::npos && !path.starts_with("art/") &&
            !path.starts_with("terms/")) {
            templates.push_back(resources.LoadJson(path).Dump());
        }
    }
    return templates;
}

void Run(const Json& input) {
    static const TemporaryFolder folder;
    static const Resources resources({folder.Path(), Resources::ShippedFolder()});
    static const LocalizedTerms terms(resources);
    std::ofstream(folder.Path() / "Input.json") << input.Dump();

    VirtualClock clock;
    Scheduler scheduler(clock);
    const SquareFonts fonts;
    Scene scene({scheduler, resources, fonts, terms}, 1);
    scene.Templates().Instantiate("Input", scene.Root());
    DrawList picture;
    for (const double seconds : {VirtualClock::FrameSeconds, 0.1, 1.0}) {
        clock.Advance(seconds);
        scene.Update();
        scene.Draw(picture);
    }
}

}  // namespace

FuzzTarget TemplateTarget() {
    return {ShippedTemplates, Run};
}

}  // namespace glintfall
