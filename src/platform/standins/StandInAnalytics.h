// Analytics that go nowhere: each event is one line of JSON in "analytics.jsonl" in the data folder.
#pragma once

#include <filesystem>

#include "base/Clock.h"
#include "base/JsonWriter.h"
#include "online/services/Analytics.h"

namespace glintfall {

class StandInAnalytics final : public Analytics {
public:
    StandInAnalytics(const Clock& clock, const std::filesystem::path& dataFolder);

    void Initialize() override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& name) override;
    void NewBusinessEvent(const BusinessEvent& event) override;

private:
    JsonObject NewLine(std::string_view kind) const;
    void Append(const JsonObject& line) const;

    const Clock& _clock;
    std::filesystem::path _file;
};

}  // namespace glintfall
