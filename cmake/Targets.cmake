# Every target is compiled with the same definitions, so that one precompiled header serves them all.
add_compile_definitions(FMT_SHARED SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL _REENTRANT)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

set(QUORVEX_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/geometric.hpp> <boost/describe/enum.hpp>)

# Screen code is glue and builds in half the time at -O1; what runs hot gets -O2.
add_compile_options(-O1)
set(QUORVEX_HOT_LIBRARIES engine sim)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${QUORVEX_COMMON_HEADERS})

# A static library of every source under `folder`, except main.cpp and paths that match EXCEPT.
function(quorvex_library name folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/precompiled.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(name IN_LIST QUORVEX_HOT_LIBRARIES AND NOT QUORVEX_SANITIZE)
        # GCC crashes on a header that was precompiled at another level.
        target_compile_options(${name} PRIVATE -O2)
        target_precompile_headers(${name} PRIVATE ${QUORVEX_COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

function(quorvex_program name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    list(TRANSFORM ARG_UNPARSED_ARGUMENTS PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_UNPARSED_ARGUMENTS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    if(TARGET assets)
        add_dependencies(${name} assets)
    endif()
endfunction()
