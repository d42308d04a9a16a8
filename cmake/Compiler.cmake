# The language level, the one supported compiler, and its warnings.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Glintfall needs clang 19 or later: g++ 12 miscompiles temporaries inside co_await. "
        "Use scripts/build, or one of the CMake presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
    # Tables of records name only the fields that matter to each row.
    -Wno-missing-designated-field-initializers
    # A seed must replay the same game in every build.
    -ffp-contract=off)
