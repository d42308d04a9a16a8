// glintfall-levels: the level compiler, which the build runs.
#include "base/CommandLine.h"
#include "levels/LevelCompiler.h"

// Takes two required folders, one with the level sources and one for the results, and leaves the
// work to the level compiler in the callback that runs with the parsed arguments.
int main(int argc, char** argv) {
    using namespace glintfall;
    std::string sources;
    std::string share;

    CommandLine commandLine("glintfall-levels", "Compiles level sources into level and grid files.");
    commandLine.Option("sources", sources, "The folder of the .level files").Required();
    commandLine.Option("share", share, "The resource folder that receives Configs/").Required();
    return commandLine.Run(argc, argv, [&] {
        LevelCompiler::CompileFolder(sources, share);
        return 0;
    });
}
