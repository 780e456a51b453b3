# Emscripten's own toolchain file, and the cached WebAssembly builds of SDL2, Bullet and Dear ImGui
# (web/libraries.sh) as a place to find libraries beside its system root.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
