# Language level, warnings, sanitizers, and the tools that keep builds short.

option(KORVANE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(KORVANE_TESTS "Build the test programs" OFF)
option(KORVANE_FUZZ "Build the fuzz targets; implies KORVANE_SANITIZE" OFF)
if(KORVANE_FUZZ)
    set(KORVANE_SANITIZE ON)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries inside co_await twice. "
                        "Use clang 19 (the presets do) or GCC 13 or later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# One set of flags for every file, so that all folders can share the precompiled headers.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
# Clang 19 finds a deprecated call inside std::stable_sort of libstdc++ 12.
add_compile_options(-Wno-deprecated-declarations)
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)

if(KORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang's libFuzzer.")
    endif()
    # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold LINKER:--no-threads) # Ninja keeps the cores busy.
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # A cached precompiled header may come from a work tree that is gone, so it has to stand on its own.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -fmodules-embed-all-files"
                        -fdebug-compilation-dir=.)
    # CMake's own flags name the header by an absolute path that ccache does not rewrite, so no two trees would share.
    set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -Xclang -include -Xclang cmake_pch.hxx -x c++-header)
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()
