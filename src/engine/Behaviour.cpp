/*
 * Looks terms up through the scene that the behaviour belongs to.
 */
#include "engine/Behaviour.h"

#include "engine/Scene.h"

namespace glintfall {

std::string Behaviour::Term(std::string_view term) const {
    return GetScene().Terms().Get(term);
}

}  // namespace glintfall
