// A misuse of the entity framework, such as adding a component twice: always a fault in the calling code.
#pragma once

#include <stdexcept>
#include <string>

namespace glintfall {

class EcsError : public std::logic_error {
public:
    EcsError(const std::string& message, const std::string& hint) : std::logic_error(message + "\n" + hint) {}
};

}  // namespace glintfall
