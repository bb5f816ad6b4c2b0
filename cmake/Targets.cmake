# Targets find their sources by folder: adding a file needs no change to the build.

set(TESSARUNE_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h>)

# tessarune_library(NAME FOLDER LIBRARY...): every source below FOLDER except its main.cpp.
function(tessarune_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(NOT folder MATCHES "^src/")
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    endif()
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${TESSARUNE_STANDARD_HEADERS})
endfunction()

# tessarune_program(NAME MAIN LIBRARY...)
function(tessarune_program name main)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} content)
endfunction()
