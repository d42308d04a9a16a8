// glintfall-monkey: plays the whole app at random and checks what must always hold. See docs/monkey.md.
#include "base/CommandLine.h"
#include "monkey/Troop.h"

int main(int argc, char** argv) {
    glintfall::TroopOptions options{.program = argv[0]};
    return glintfall::CommandLine("glintfall-monkey", "Plays the whole game at random, and checks it.")
        .Option("--seed", options.firstSeed, "The first seed")
        .Option("--seeds", options.seeds, "How many seeds to run")
        .Option("--seconds", options.seconds, "Game time for each seed")
        .Option("--jobs", options.jobs, "How many seeds run at once")
        .Flag("--verbose", options.verbose, "Print every action")
        .Run(argc, argv, [&] { return glintfall::Troop(options).Run() == 0 ? 0 : 1; });
}
