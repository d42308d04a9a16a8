// glintfall-playtest: rates levels by letting a bot play them, and proposes their limits (docs/campaign.md).
#include <algorithm>
#include <cstdio>
#include <thread>

#include <fmt/core.h>
#include <unistd.h>

#include "base/CommandLine.h"
#include "base/Files.h"
#include "playtest/DifficultyPlan.h"
#include "playtest/Report.h"

namespace glintfall {
namespace {

// Holds the defaults that apply where the command line gives no value; `assets` and `curve` count
// as not given while they are empty.
struct Options {
    std::string levels = fmt::format("1-{}", CampaignLevel::Count);
    // `hardware_concurrency` may return 0 when the number is unknown, and Run refuses fewer than 1
    // thread.
    PlaytestOptions playtest{.threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U))};
    std::string assets;
    std::string curve;
    bool tune = false;
    bool unlimited = false;
};

std::vector<CampaignLevel> LoadLevels(const Options& options) {
    std::vector folders{Resources::ShippedFolder()};
    if (!options.assets.empty()) {
        // Goes in front of the shipped folder, because the order of the folders is the order of
        // the search.
        folders.insert(folders.begin(), options.assets);
    }
    const Resources resources(folders);
    std::vector<CampaignLevel> levels;
    for (const int number : ParseLevelList(options.levels)) {
        levels.push_back(CampaignLevel::Load(resources, number));
    }
    return levels;
}

std::vector<Rating> Rate(const std::vector<CampaignLevel>& levels, const Options& options) {
    // A copy in the same order, so one index fits `levels`, `played` and `runs`. `levels` keeps
    // the real limits, which tuning still needs.
    std::vector<CampaignLevel> played = levels;
    // Tuning plays without a limit so that no game is cut short, and each candidate limit can then
    // be judged from the same runs.
    if (options.tune || options.unlimited) {
        std::ranges::transform(levels, played.begin(), &CampaignLevel::WithoutLimit);
    }
    // A terminal shows one line that counts up; a file or a pipe gets a plain line at each quarter.
    const bool onTerminal = isatty(fileno(stderr)) != 0;
    const long total = std::ssize(levels) * options.playtest.runs;
    long quartersShown = 0;
    // PlayAll calls this under its lock, so `quartersShown` needs no protection of its own.
    const auto runs = PlayAll(played, options.playtest, [&](int ended) {
        if (onTerminal) {
            fmt::print(stderr, "\r{} of {} runs", ended, total);
        } else if (ended * 4L / total > quartersShown) {
            // Of 200 runs, 50 ended gives quarter 1 and 75 still gives 1, so the next line waits
            // for 100. A batch that passes several quarters at once prints a single line.
            quartersShown = ended * 4L / total;
            fmt::print(stderr, "{} of {} runs\n", ended, total);
        }
    });
    // The counting line ends without a line break, so this keeps later output from starting on it.
    if (onTerminal) {
        fmt::print(stderr, "\n");
    }

    std::vector<Rating> ratings;
    ratings.reserve(levels.size());
    for (size_t index = 0; index < levels.size(); ++index) {
        // Tuned gets the level with its own limit, which tells whether to search in seconds or in
        // moves. Of gets the level as it was played, so with `--unlimited` no win is discarded for
        // taking too long.
        ratings.push_back(options.tune ? Rating::Tuned(levels[index], runs[index],
                                                       DifficultyPlan::PassPercent(levels[index]))
                                       : Rating::Of(played[index], runs[index]));
    }
    return ratings;
}

int Run(const Options& options) {
    // Checked before any level is loaded: pass rates divide by the number of runs, and without
    // threads no game would be played.
    if (options.playtest.runs < 1 || options.playtest.threads < 1) {
        throw std::invalid_argument("--runs and --threads must be at least 1");
    }
    const std::vector<Rating> ratings = Rate(LoadLevels(options), options);
    // The report goes to stdout and the progress to stderr, so the tables can be redirected into a
    // file on their own.
    fmt::print("# {} over {} runs a level, seed {}\n\n{}\n{}", options.tune ? "Proposals" : "Ratings",
               options.playtest.runs, options.playtest.seed, Report::EraTable(ratings),
               Report::LevelTable(ratings));
    // Comes after the tables are printed, so a curve that cannot be written does not cost the
    // results of a long run.
    if (!options.curve.empty() &&
        !WriteFile(std::filesystem::absolute(options.curve), Report::CurveSvg(ratings))) {
        throw std::runtime_error("Cannot write " + options.curve);
    }
    return 0;
}

}  // namespace
}  // namespace glintfall

int main(int argc, char** argv) {
    glintfall::Options options;
    glintfall::CommandLine commandLine("glintfall-playtest", "Rates levels by letting a bot play them.");
    // Each option is bound to a field of `options`, whose present value is the default. The lambda
    // captures `options` by reference, so it sees the values as they are when it is called.
    commandLine.Option("levels", options.levels, "The levels to play, such as 1-20,45")
        .Option("--runs", options.playtest.runs, "How often each level is played")
        .Option("--seed", options.playtest.seed, "The same seed gives the same games")
        .Option("--threads", options.playtest.threads, "How many games are played at once")
        .Option("--assets", options.assets, "A resource folder that is searched before the shipped one")
        .Option("--curve", options.curve, "Draws the difficulty curve into this SVG file")
        .Flag("--tune", options.tune,
              "Proposes the limit and the stars that meet each level's planned pass rate")
        .Flag("--unlimited", options.unlimited, "Plays without a limit, as a versus game does");
    return commandLine.Run(argc, argv, [&] { return glintfall::Run(options); });
}
