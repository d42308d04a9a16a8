// glintfall-drive: the game without hands. See docs/drive.md.
#include <iostream>

#include "app/OptionChecks.h"
#include "base/CommandLine.h"
#include "base/Text.h"
#include "drive/Commands.h"

namespace glintfall {
namespace {

int Drive(DriveOptions options, const std::string& settingsFile) {
    // The file is read before the game is built, because the game takes its settings from the
    // options at construction. A file that cannot be read ends the run here with an exception.
    if (!settingsFile.empty()) {
        const auto settings = ReadFile(settingsFile);
        if (!settings) {
            throw std::runtime_error("cannot read " + settingsFile);
        }
        options.settings = *settings;
    }
    HeadlessGame game(options);
    // A line with nothing but blanks gets no answer, and the end of the input ends the loop. Each
    // answer is flushed at once, so a program at the other end of a pipe can read it before it
    // sends its next command.
    for (std::string line; std::getline(std::cin, line);) {
        if (!Trim(line).empty()) {
            std::cout << RunCommand(game, line) << '\n' << std::flush;
        }
    }
    return 0;
}

}  // namespace
}  // namespace glintfall

int main(int argc, char** argv) {
    // The lambda below captures both variables by reference, so `Drive` gets its copy of the
    // options when it is called, with the values from the command line filled in.
    glintfall::DriveOptions options;
    std::string settingsFile;
    return glintfall::CommandLine("glintfall-drive", "Plays the whole game by commands on standard input.")
        .Option("--data-dir", options.dataFolder,
                "Where progress is kept, in place of a new temporary folder")
        .Option("--settings", settingsFile, "A JSON object to write to the settings store before start-up")
        .Option("--assets", options.assets, "A folder searched before the shipped assets")
        .Option("--server", options.server, "A game server, in place of the built-in one")
        .Check(glintfall::CheckServer)
        .Option("--seed", options.seed, "The seed of the random source")
        .Option("--now", options.now, "Local time at the start")
        .Option("--lang", options.language, "The language")
        .Check(glintfall::CheckLanguage)
        .Option("--size", options.size, "The screen's size in pixels")
        .Check(glintfall::CheckScreenSize)
        .Run(argc, argv, [&] { return glintfall::Drive(options, settingsFile); });
}
