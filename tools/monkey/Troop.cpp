/*
 * Plays each seed in a forked process of its own, so that a crash or endless loop ends one run and
 * not the others. Run launches processes up to the permitted number and waits for one whenever
 * that is reached. The child sends its output to a journal file in the seed's folder. Once it has
 * ended, the parent learns the outcome from its exit status and that file, adds to the tallies and
 * removes the folder. The number of failed seeds is the result.
 */
#include "monkey/Troop.h"

#include <cstdio>
#include <cstring>
#include <ranges>
#include <set>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Text.h"
#include "drive/Samples.h"
#include "monkey/Monkey.h"

namespace glintfall {
namespace {

constexpr const char* JournalFile = "journal";

// Reads errno, so nothing that could change it may come between the failed call and this one.
std::system_error SystemError(const char* what) {
    return {errno, std::generic_category(), what};
}

/// Whether the game kept every rule.
bool Play(const std::filesystem::path& folder, uint64_t seed, int seconds) {
    // Declared outside the try block, so the handlers can still write to it when the monkey is
    // gone.
    Journal journal;
    try {
        Monkey(journal, folder, seed).Play(seconds);
        // The monkey has been destroyed by now, so this also catches what was logged while it was
        // torn down.
        journal.CheckLog();
        return true;
    } catch (const Finding& finding) {
        journal.Note("FINDING: {}", finding.what());
    } catch (const std::exception& error) {
        journal.Note("FINDING: an exception left the game: {}", error.what());
    }
    return false;
}

}  // namespace

int Troop::Run() {
    for (int index = 0; index < _options.seeds; ++index) {
        // Without the lower bound of 1, a job count of 0 would wait for a process before any had
        // been started.
        if (std::ssize(_seedOfProcess) >= std::max(_options.jobs, 1)) {
            AwaitOne();
        }
        Launch(_options.firstSeed + index);
    }
    while (!_seedOfProcess.empty()) {
        AwaitOne();
    }
    PrintSummary();
    return _failures;
}

void Troop::Launch(uint64_t seed) {
    std::filesystem::create_directory(FolderOf(seed));
    // Text still in the buffer would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const pid_t process = fork();
    if (process < 0) {
        throw SystemError("Cannot start a run");
    }
    // PlayAndExit does not return, so only the parent goes on to record the process.
    if (process == 0) {
        PlayAndExit(seed);
    }
    _seedOfProcess[process] = seed;
}

void Troop::PlayAndExit(uint64_t seed) const {
    // A run that needs more processor time than the game time that it plays is in an endless loop.
    constexpr rlim_t SpareSeconds = 60;
    // For 300 s of game time the soft limit is 360 s of processor time and the hard one 361.
    // Passing the soft limit raises a signal, which Report can then name.
    const rlimit limit = {_options.seconds + SpareSeconds, _options.seconds + SpareSeconds + 1};
    setrlimit(RLIMIT_CPU, &limit);

    // A sanitizer's report then follows the last action.
    const bool hasJournal = std::freopen((FolderOf(seed) / JournalFile).c_str(), "w", stdout) &&
                            dup2(fileno(stdout), STDERR_FILENO) >= 0;
    // Not by returning, which would remove the folder of all runs; the check for leaks still follows.
    std::exit(hasJournal && Play(FolderOf(seed), seed, _options.seconds) ? EXIT_SUCCESS : EXIT_FAILURE);
}

void Troop::AwaitOne() {
    int status = 0;
    const pid_t process = wait(&status);
    if (process < 0) {
        throw SystemError("Cannot wait for a run");
    }
    // Extracting frees the slot for another run. The folder may go only after Report has read the
    // journal in it.
    if (const auto run = _seedOfProcess.extract(process)) {
        Report(run.mapped(), status);
        std::filesystem::remove_all(FolderOf(run.mapped()));
    }
}

void Troop::Report(uint64_t seed, int waitStatus) {
    constexpr ptrdiff_t LastActions = 40;

    // The lines and names below are views into this string, so it has to outlive them.
    const std::string journal = ReadFile(FolderOf(seed) / JournalFile).value_or("");
    std::vector<std::string_view> lines;
    std::set<std::string_view> reachedInThisRun;
    ptrdiff_t actions = 0;
    for (const std::string_view line : Split(journal, "\n")) {
        if (line.starts_with(Journal::ReachedMark)) {
            const std::string_view what = line.substr(Journal::ReachedMark.size());
            Tally& tally = _reached[std::string(what)];
            ++tally.times;
            // Something reached three times in one run adds 3 to its times and 1 to its runs.
            tally.runs += reachedInThisRun.insert(what).second ? 1 : 0;
        } else {
            lines.push_back(line);
            // Ends up as the number of lines up to the last journal entry. Output that follows it,
            // such as a sanitizer's report, is not counted.
            actions = Journal::IsEntry(line) ? std::ssize(lines) : actions;
        }
    }

    // Covers both an exit code other than 0 and an end by a signal.
    const bool failed = waitStatus != 0;
    if (failed) {
        ++_failures;
        fmt::print("==== Seed {} failed{}{}. To repeat it:\n     {} --seed {} --seconds {} --verbose\n", seed,
                   WIFSIGNALED(waitStatus) ? ": " : "",
                   WIFSIGNALED(waitStatus) ? strsignal(WTERMSIG(waitStatus)) : "", _options.program, seed,
                   _options.seconds);
    }
    if (failed || _options.verbose) {
        const ptrdiff_t skipped = _options.verbose ? 0 : std::max<ptrdiff_t>(actions - LastActions, 0);
        for (const std::string_view line : lines | std::views::drop(skipped)) {
            fmt::print("{}\n", line);
        }
    }
}

void Troop::PrintSummary() const {
    fmt::print("{:>8} {:>6}  reached\n", "times", "runs");
    for (const auto& [what, tally] : _reached) {
        fmt::print("{:8} {:6}  {}\n", tally.times, tally.runs, what);
    }
    fmt::print("Never reached:");
    for (const std::string_view className : SampleClasses()) {
        if (!_reached.contains(className)) {
            fmt::print(" {}", className);
        }
    }
    fmt::print("\n{} of {} seeds failed, at {} s of game time each.\n", _failures, _options.seeds,
               _options.seconds);
}

}  // namespace glintfall
