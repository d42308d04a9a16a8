// libFuzzer's entry points. GLINTFALL_FUZZ_TARGET names the reader, and its seeds are written to the folder
// GLINTFALL_FUZZ_SEEDS; scripts/fuzz sets both.
#include <cstdlib>
#include <map>

#include "base/Files.h"
#include "base/Log.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/JsonMutator.h"

using namespace glintfall;

// libFuzzer defines this function and calls the ones below that bear its prefix.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace {

// The choice is made on the first call and kept. LLVMFuzzerInitialize makes that call, so a
// missing or unknown name ends the program before an input is read.
const FuzzTarget& ChosenTarget() {
    static const FuzzTarget target = [] {
        const std::map<std::string, FuzzTarget> targets = {
            {"level", LevelTarget()},     {"grid", GridTarget()},       {"template", TemplateTarget()},
            {"records", RecordsTarget()}, {"replies", RepliesTarget()}, {"requests", RequestsTarget()}};
        const char* name = std::getenv("GLINTFALL_FUZZ_TARGET");
        if (!name || !targets.contains(name)) {
            Log::Error("GLINTFALL_FUZZ_TARGET names no target; see scripts/fuzz");
            std::exit(EXIT_FAILURE);
        }
        // Returned by value, because the map ends with the lambda.
        return targets.at(name);
    }();
    return target;
}

// Text that is no JSON gives nullopt, which callers treat as an input to pass over.
std::optional<Json> Parse(const char* data, size_t size) {
    return Accepted([&] { return Json::Parse({data, size}, "the input"); });
}

/// The size written, or 0 if the text does not fit.
size_t Emit(const std::string& text, char* out, size_t maxSize) {
    // No terminator is written, so a text of exactly maxSize still fits.
    return text.size() <= maxSize ? text.copy(out, maxSize) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const FuzzTarget& target = ChosenTarget();
    if (const char* folder = std::getenv("GLINTFALL_FUZZ_SEEDS")) {
        int count = 0;
        for (const std::string& seed : target.seeds()) {
            // The count goes up before it is used: files are seed1, seed2 and so on.
            if (!WriteFile(fmt::format("{}/seed{}", folder, ++count), seed)) {
                Log::Error("Cannot write to {}", folder);
                std::exit(EXIT_FAILURE);
            }
        }
    }
    // Silencing the log comes last, or the failures above would end the program without a word.
    Log::Redirect([](Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    // Bytes that do not parse count as a harmless run. What the target throws is not caught here,
    // so libFuzzer reports it as a crash.
    if (const auto input = Parse(data, size)) {
        ChosenTarget().run(*input);
    }
    return 0;
}

/// Some of the changes are left to libFuzzer, which alters texts and knows what they were compared with.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
    Random random(seed);
    const auto input = random.Range(0, 5) == 0 ? std::nullopt : Parse(data, size);
    // The input serves as its own donor here, while the crossover passes a second one. The new
    // text is complete before data is overwritten, and a result of 0 hands the untouched bytes to
    // libFuzzer below.
    const size_t written = input ? Emit(MutateJson(*input, *input, random), data, maxSize) : 0;
    return written > 0 ? written : LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const char* data, size_t size, const char* other,
                                            size_t otherSize, char* out, size_t maxSize, unsigned seed) {
    Random random(seed);
    const auto input = Parse(data, size);
    const auto donor = Parse(other, otherSize);
    // There is no fallback as in the mutator: 0 means that one side did not parse or the result
    // did not fit.
    return input && donor ? Emit(MutateJson(*input, *donor, random), out, maxSize) : 0;
}
