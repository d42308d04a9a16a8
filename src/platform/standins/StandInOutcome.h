// How a stand-in service is told to end an operation.
#pragma once

#include "base/Enum.h"
#include "base/Json.h"

namespace glintfall {

enum class StandInOutcome { Succeed, Fail, Cancel };

/// Written by name; success if it is absent.
inline StandInOutcome ReadStandInOutcome(const Json& json) {
    const auto outcome = ParseEnum<StandInOutcome>(json.StringOr("Succeed"));
    if (!outcome) {
        json.Fail("expected Succeed, Fail or Cancel");
    }
    return *outcome;
}

}  // namespace glintfall
