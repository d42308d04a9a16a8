// A scene on a virtual clock, with the shipped templates and sprites and room for a test's own templates.
#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/VirtualClock.h"
#include "engine/Scene.h"
#include "support/base/LogCapture.h"

namespace glintfall {

/// Every character is half a font size wide, so that a test can count.
struct EvenFonts final : FontMetrics {
    float Width(std::u32string_view line) const override { return static_cast<float>(line.size()) / 2; }
    bool HasGlyph(char32_t) const override { return true; }
};

/// Each term is its own translation, but for "missing".
struct EchoTerms final : Translator {
    std::string Get(std::string_view term) const override {
        return term == "missing" ? "" : std::string(term);
    }
    std::string_view LanguageName() const override { return "English"; }
};

/// A test fails if it leaves an error in the log.
struct SceneFixture : testing::Test, Owner {
    ~SceneFixture() override;

    void WriteTemplate(std::string_view path, std::string_view json) const;
    /// A child of the root, made from a template written on the spot.
    Node& Make(std::string_view json);

    void RunFrames(long count);
    void RunSeconds(double seconds) { RunFrames(VirtualClock::FramesIn(seconds)); }
    /// Presses at the first canvas position, moves through the others a frame apart, and lifts.
    void Touch(std::vector<Vec2> points);
    DrawList Picture();

    LogCapture log;
    TemporaryFolder folder;
    VirtualClock clock;
    Scheduler scheduler{clock};
    Resources resources{{folder.Path(), Resources::ShippedFolder()}};
    EvenFonts fonts;
    EchoTerms terms;
    Scene scene{{scheduler, resources, fonts, terms}, 1};

private:
    int _templatesMade = 0;
};

}  // namespace glintfall
