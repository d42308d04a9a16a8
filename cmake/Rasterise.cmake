# cmake -D RSVG=<rsvg-convert> -D SVG=<picture> -D PNG=<result> -D CACHE_FOLDER=<folder> -P Rasterise.cmake
#
# All the art takes about a minute to render, so results are kept by content and shared between build trees, as
# ccache does for objects.

file(READ ${SVG} text)
string(REGEX MATCH "<svg[^>]*>" root "${text}")
set(scale 2)
if(root MATCHES "data-scale=\"([0-9.]+)\"")
    set(scale ${CMAKE_MATCH_1})
endif()

cmake_path(GET SVG PARENT_PATH folder)
file(GLOB shared_files ${folder}/_*.svg)
foreach(file IN LISTS shared_files)
    file(SHA1 ${file} hash)
    string(APPEND text ${hash})
endforeach()
file(TIMESTAMP ${RSVG} renderer_date UTC)
string(SHA1 key "${renderer_date} ${scale} ${text}")
set(cached ${CACHE_FOLDER}/${key}.png)

if(CACHE_FOLDER AND EXISTS ${cached})
    file(COPY_FILE ${cached} ${PNG})
    file(TOUCH ${PNG})
    return()
endif()

# Every group with an opacity takes a full-size buffer; reusing that memory saves most of the time.
set(ENV{GLIBC_TUNABLES} glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=1073741824)
execute_process(COMMAND ${RSVG} --zoom ${scale} --output ${PNG} ${SVG} COMMAND_ERROR_IS_FATAL ANY)

if(CACHE_FOLDER)
    # Another build may be storing the same picture, and a cache that cannot be written is no fault.
    string(SHA1 writer ${PNG})
    file(COPY_FILE ${PNG} ${cached}.${writer} RESULT ignored)
    file(RENAME ${cached}.${writer} ${cached} RESULT ignored)
endif()
