// Reads the moving parts of a template: particle emitters and animator states. Both throw `JsonError`.
#pragma once

#include "engine/Animator.h"
#include "engine/templates/NodeProperties.h"

namespace glintfall {

/// Empty for a key that emitters do not have.
Setter ReadParticleProperty(std::string_view key, const Json& value, const Theme& theme);

/// Adds to `states`, replacing any of the same name.
void ReadAnimator(const Json& json, const Theme& theme, Animator::States& states);

}  // namespace glintfall
