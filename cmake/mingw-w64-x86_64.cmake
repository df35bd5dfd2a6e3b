# Cross-builds the Windows program on Debian with MinGW-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The test programs run under Wine (Debian's wine, 64-bit) through CTest.
set(CMAKE_SYSTEM_NAME Windows)
# Windows 10 is the oldest we support.
set(CMAKE_SYSTEM_VERSION 10.0)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(GOMBLO_MINGW_PREFIX x86_64-w64-mingw32)
# The posix flavour: std::thread and the other threading parts of the standard library.
set(CMAKE_C_COMPILER ${GOMBLO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GOMBLO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${GOMBLO_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${GOMBLO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links the C++ runtime, libgcc and winpthreads in, so it runs from any folder
# with only the system's own DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs built here run under Wine: CTest's tests, and the listing of GoogleTest's cases.
# The prefix (Wine's C: drive and registry) is made on first use; WINEPREFIX chooses another.
# Mono and Gecko are not wanted, which also keeps that first start short.
find_program(GOMBLO_WINE NAMES wine)
if(GOMBLO_WINE)
  if(DEFINED ENV{WINEPREFIX})
    set(gomblo_wineprefix_default $ENV{WINEPREFIX})
  else()
    set(gomblo_wineprefix_default ${CMAKE_BINARY_DIR}/wineprefix)
  endif()
  set(GOMBLO_WINEPREFIX ${gomblo_wineprefix_default} CACHE PATH "Wine prefix the tests run in")
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${GOMBLO_WINEPREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
          ${GOMBLO_WINE})
endif()
