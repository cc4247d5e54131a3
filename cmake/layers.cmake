# How folders become libraries and programs.

# One precompiled header for the engine and one for the game, whose optimisation level can differ.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
foreach(carrier engine_pch game_pch)
    add_library(${carrier} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${carrier} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${carrier} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <ranges> <set> <span> <string> <string_view> <typeindex> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
if(MORTWAKE_QUICK)
    target_compile_options(game_pch PRIVATE -O0)
endif()

function(mortwake_compile_as target carrier)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM ${carrier})
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${carrier},COMPILE_OPTIONS>)
endfunction()

# mortwake_sources(<variable> <folder>...): every .cpp file below the folders.
function(mortwake_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# mortwake_layer(<name> <folder>... [GAME] [USES <layer>...] [PUBLIC <library>...] [PRIVATE <library>...])
# Layers are object libraries: a type that only templates name must still reach the program.
function(mortwake_layer name)
    cmake_parse_arguments(arg "GAME" "" "USES;PUBLIC;PRIVATE" ${ARGN})
    mortwake_sources(sources ${arg_UNPARSED_ARGUMENTS})
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_GAME)
        mortwake_compile_as(${name} game_pch)
    else()
        mortwake_compile_as(${name} engine_pch)
    endif()
endfunction()

# mortwake_program(<name> SOURCES <file>... LAYERS <layer or library>...)
function(mortwake_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LAYERS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LAYERS})
    mortwake_compile_as(${name} game_pch)
    # Resources are found beside the program, so no path of this machine is compiled in.
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Resources ${CMAKE_BINARY_DIR}/Resources SYMBOLIC)
endfunction()
