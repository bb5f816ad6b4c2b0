# Targets find their sources by folder: adding a file needs no change to the build.

set(TESSARUNE_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h>)

# tessarune_library(NAME FOLDER LIBRARY...): every source below FOLDER except its main.cpp.
function(tessarune_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(NOT folder MATCHES "^src/")
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    endif()
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${TESSARUNE_STANDARD_HEADERS})
endfunction()

# tessarune_program(NAME MAIN LIBRARY...)
function(tessarune_program name main)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
        add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
        if(EXISTS ${PROJECT_SOURCE_DIR}/content/CMakeLists.txt)
            add_dependencies(${name} content)
        endif()
    endif()
endfunction()
