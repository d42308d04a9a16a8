# How a folder becomes a library or a program.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(GLINTFALL_SHARE ${PROJECT_BINARY_DIR}/share/glintfall)

# Every source below `folder` but a main.cpp.
function(glintfall_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# glintfall_library(<target> <folder> [PUBLIC <library>...] [PRIVATE <library>...])
function(glintfall_library target folder)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    glintfall_sources(sources ${folder})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# glintfall_program(<target> <folder with a main.cpp> <library>...)
function(glintfall_program target folder)
    add_executable(${target} ${folder}/main.cpp)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
