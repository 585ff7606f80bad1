# The web toolchain: Debian's emscripten plus the libraries that scripts/web-deps builds.
#
#   cmake --preset web        (or -DCMAKE_TOOLCHAIN_FILE=cmake/web/Toolchain.cmake)
#
# TOLM_WEB_PREFIX is the prefix of those libraries; by default the one scripts/web-deps made
# ($TOLM_WEB_DEPS_DIR/prefix, else build/web-deps/prefix of this checkout). find_package and
# pkg-config search only there and in emscripten's sysroot, never in the host's /usr.
#
# This file is read again for every try_compile, so the slow probes of emscripten's own platform
# file (a Python start for each) are made once and kept in the environment, which the
# try_compile projects of this CMake run share.
get_filename_component(_tolm_web_dir "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)

if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER "${_tolm_web_dir}/bin/emcc")
endif()
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER "${_tolm_web_dir}/bin/em++")
endif()

if(NOT DEFINED ENV{TOLM_EM_ROOT})
  find_program(_tolm_em_config em-config REQUIRED)
  execute_process(COMMAND "${_tolm_em_config}" EMSCRIPTEN_ROOT OUTPUT_VARIABLE _root
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${_tolm_em_config}" CACHE OUTPUT_VARIABLE _cache
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${CMAKE_C_COMPILER}" -v ERROR_VARIABLE _v OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "clang version ([0-9.]+)" _unused "${_v}")
  set(ENV{TOLM_EM_CLANG_VERSION} "${CMAKE_MATCH_1}")
  string(REGEX MATCH "emcc \\(.*\\) ([0-9.]+)" _unused "${_v}")
  set(ENV{TOLM_EM_VERSION} "${CMAKE_MATCH_1}")
  if("$ENV{TOLM_EM_CLANG_VERSION}" STREQUAL "" OR "$ENV{TOLM_EM_VERSION}" STREQUAL "")
    message(FATAL_ERROR "cannot read the versions from `${CMAKE_C_COMPILER} -v`: ${_v}")
  endif()
  set(ENV{TOLM_EM_CACHE} "${_cache}")
  set(ENV{TOLM_EM_ROOT} "${_root}")
  set(ENV{PATH} "${_tolm_web_dir}/shim:$ENV{PATH}")
endif()
set(CMAKE_C_COMPILER_VERSION "$ENV{TOLM_EM_CLANG_VERSION}")
set(CMAKE_CXX_COMPILER_VERSION "$ENV{TOLM_EM_CLANG_VERSION}")
set(EMSCRIPTEN_VERSION "$ENV{TOLM_EM_VERSION}")

if(NOT DEFINED TOLM_WEB_PREFIX)
  if(DEFINED ENV{TOLM_WEB_DEPS_DIR})
    set(TOLM_WEB_PREFIX "$ENV{TOLM_WEB_DEPS_DIR}/prefix")
  else()
    get_filename_component(TOLM_WEB_PREFIX "${_tolm_web_dir}/../../build/web-deps/prefix" ABSOLUTE)
  endif()
endif()
set(TOLM_WEB_PREFIX "${TOLM_WEB_PREFIX}" CACHE PATH "Prefix of the libraries built by scripts/web-deps")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOLM_WEB_PREFIX)
list(PREPEND CMAKE_FIND_ROOT_PATH "${TOLM_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${TOLM_WEB_PREFIX}/lib/pkgconfig:${TOLM_WEB_PREFIX}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Programs built for the web run under node for tests (ctest); node's own fetch cannot load a
# .wasm file from disk, so it is turned off (emscripten's platform file would set plain node).
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TOLM_NODE node)
  if(TOLM_NODE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${TOLM_NODE};--no-experimental-fetch" CACHE STRING
        "Runs the programs built for the web")
  endif()
endif()

include("$ENV{TOLM_EM_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
list(PREPEND CMAKE_MODULE_PATH "${_tolm_web_dir}/modules")

# C++ exceptions are off by default in emscripten (a throw aborts); the game and its libraries
# use them, and both the compile and the link need the flag.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
