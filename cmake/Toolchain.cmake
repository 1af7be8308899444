set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(QUORVEX_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# A seeded match must repeat bit for bit.
add_compile_options(-ffp-contract=off)

if(QUORVEX_SANITIZE)
    add_compile_options(-fsanitize=${QUORVEX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_compile_options(-Wno-maybe-uninitialized) # GCC's analysis misfires on instrumented code.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUORVEX_SANITIZE})
    if(QUORVEX_SANITIZE MATCHES "thread")
        # Asio's lone fences are only warned about: the thread checker cannot see them, so it may report more.
        add_compile_options(-Wno-tsan)
    endif()
endif()

# The fuzz targets' kind, built with clang: every library carries libFuzzer's coverage and both checkers, and only
# the targets link libFuzzer's driver.
option(QUORVEX_FUZZ "Build the fuzz targets instead of the game and its tests" OFF)
if(QUORVEX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -g1)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
