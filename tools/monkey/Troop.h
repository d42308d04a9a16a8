// Many runs side by side. Each has a process of its own, so that a crash, a hang or a leak is pinned on its
// seed and ends no other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "base/Files.h"

namespace glintfall {

struct TroopOptions {
    uint64_t firstSeed = 1;
    int seeds = 1;
    /// Of game time, for each seed.
    int seconds = 300;
    int jobs = 1;
    /// Prints every run's whole journal.
    bool verbose = false;
    /// For the command that repeats a failure.
    std::string program;
};

class Troop {
public:
    explicit Troop(TroopOptions options) : _options(std::move(options)) {}

    /// Prints each failure, and then the summary. Returns how many seeds failed.
    int Run();

private:
    struct Tally {
        int times = 0;
        int runs = 0;
    };

    void Launch(uint64_t seed);
    [[noreturn]] void PlayAndExit(uint64_t seed) const;
    void AwaitOne();
    void Report(uint64_t seed, int waitStatus);
    void PrintSummary() const;
    std::filesystem::path FolderOf(uint64_t seed) const { return _folder.Path() / std::to_string(seed); }

    const TroopOptions _options;
    TemporaryFolder _folder;
    std::map<int, uint64_t> _seedOfProcess;
    std::map<std::string, Tally, std::less<>> _reached;
    int _failures = 0;
};

}  // namespace glintfall
