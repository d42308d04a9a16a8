// The art step of the build: packs one sheet. assets/CMakeLists.txt runs it.
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "bake/Sheet.h"

int main(int argc, char** argv) {
    constexpr int FirstName = 4;
    if (argc < FirstName) {
        fmt::print(stderr, "Usage: glintfall-bake SVG_FOLDER PNG_FOLDER RESOURCE_FOLDER NAME...\n");
        return EXIT_FAILURE;
    }
    try {
        // The names run from argv[4] to the last argument. With only the three folders given, argc
        // is 4 and the list is empty.
        glintfall::Bake({.sources = argv[1], .rasters = argv[2], .names = {argv + FirstName, argv + argc}},
                        argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
