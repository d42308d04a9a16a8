// What the game tells an analytics service.
#pragma once

#include <string>

namespace glintfall {

enum class ProgressionStatus { Start, Complete, Fail };

// Starts with amount at 0, so that an event which is only partly filled in still holds defined
// values.
struct BusinessEvent {
    std::string currency;
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
};

class Analytics {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~Analytics() = default;

    virtual void Initialize() = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& name) = 0;
    virtual void NewBusinessEvent(const BusinessEvent& event) = 0;
};

}  // namespace glintfall
