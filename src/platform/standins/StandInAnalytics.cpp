/*
 * Starts every line with the time and the kind of event, adds the fields of that event and appends
 * the line to a file that is opened anew for each.
 */
#include "platform/standins/StandInAnalytics.h"

#include <fstream>

#include "base/Enum.h"
#include "base/Log.h"

namespace glintfall {

StandInAnalytics::StandInAnalytics(const Clock& clock, const std::filesystem::path& dataFolder)
    : _clock(clock), _file(dataFolder / "analytics.jsonl") {}

void StandInAnalytics::Initialize() {
    Append(NewLine("session"));
}

void StandInAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& name) {
    Append(NewLine("progression").Add("status", NameOf(status)).Add("name", name));
}

void StandInAnalytics::NewBusinessEvent(const BusinessEvent& event) {
    Append(NewLine("business")
               .Add("currency", event.currency)
               .Add("amount", event.amount)
               .Add("itemType", event.itemType)
               .Add("itemId", event.itemId)
               .Add("cartType", event.cartType));
}

JsonObject StandInAnalytics::NewLine(std::string_view kind) const {
    return JsonObject().Add("time", _clock.Now().ToIso()).Add("event", kind);
}

void StandInAnalytics::Append(const JsonObject& line) const {
    std::ofstream stream(_file, std::ios::app);
    // The flush brings a failed write to light while the stream can still be tested. The event is
    // then lost with a warning, and the caller is not told.
    if (!(stream << line.Text() << '\n' << std::flush)) {
        Log::Warning("Cannot write {}", _file.string());
    }
}

}  // namespace glintfall
