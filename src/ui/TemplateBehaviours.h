// The adjustments that a template can ask for under "with", so that no code need know of them.
#pragma once

#include "engine/Behaviour.h"

namespace glintfall {

class Globals;
class TemplateLibrary;

/// Lets templates name the three below. Call it before any template is loaded.
void RegisterTemplateBehaviours(TemplateLibrary& templates, const Globals& globals);

/// Gives a text another box or line spacing in one language.
class TextElementResizer final : public Behaviour {
public:
    enum class GameLanguageType { English, Russian, German, French, Italian, Spanish, Korean, Chinese };

    /// `settings` has `language`, and `position` with `size`, or `lineSpacing`, or all of them.
    TextElementResizer(Node& node, const Json& settings);
};

/// Moves its node on a tall screen.
class ObjectRelocater final : public Behaviour {
public:
    ObjectRelocater(Node& node, const Globals& globals, Vec2 newPosition);
};

/// Starts a scroll view at its top or its bottom.
class ScrollRectStabilizer final : public Behaviour {
public:
    ScrollRectStabilizer(Node& node, bool startAtTop) : Behaviour(node), _startAtTop(startAtTop) {}

private:
    void OnFirstFrame() override;

    const bool _startAtTop;
};

}  // namespace glintfall
