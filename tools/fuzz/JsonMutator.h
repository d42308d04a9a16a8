// Changes one value of a JSON document and keeps it well-formed, so that inputs get past the parser.
#pragma once

#include <string>

#include "base/Json.h"
#include "base/Random.h"

namespace glintfall {

/// Values and members are also borrowed from `donor`, which may be the document itself.
std::string MutateJson(const Json& document, const Json& donor, Random& random);

}  // namespace glintfall
