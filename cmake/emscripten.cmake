# Builds the layer, the game and the browser backend to WebAssembly with Debian's emscripten:
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
# The test programs run under Node through CTest.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Debian's emscripten runs its optimiser on the system's Node; one that does not come from
# Debian finds acorn only through NODE_PATH.
set(ENV{NODE_PATH} /usr/share/nodejs)

# This emscripten's loader tries fetch() on the .wasm file's path when Node has fetch; Node
# then reads it from disk instead.
find_program(GOMBLO_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GOMBLO_NODE};--no-experimental-fetch
    CACHE STRING "Runs the test programs" FORCE)
