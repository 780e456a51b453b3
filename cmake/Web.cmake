# The WebAssembly build: the same sources as the desktop, against the browser's WebGL 2 (GLES 3.0)
# and OpenAL, with SDL2, Bullet and Dear ImGui built for WebAssembly from Debian's sources (found on
# CMAKE_PREFIX_PATH) and Debian's header-only libraries. The targets carry the native names, so
# the folders' CMake files stay as they are.
set(GOBBLER_BENCH OFF CACHE BOOL "" FORCE)
set(GOBBLER_WEB_OPTIMISE "-O3" CACHE STRING "emcc optimisation for compiling and linking the web build")

# The game catches a few exceptions (broken saved records, malformed assets).
add_compile_options(-fexceptions ${GOBBLER_WEB_OPTIMISE} -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions ${GOBBLER_WEB_OPTIMISE})

# Stand-ins for headers the browser build lacks (GL, the standard coroutine names).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)

# Debian's header-only libraries, by themselves: all of /usr/include would hide the WebAssembly C
# library behind the host's.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(dir nlohmann glm stb)
  file(MAKE_DIRECTORY ${host_headers})
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${host_headers})

find_path(BULLET_INCLUDE_DIRS btBulletDynamicsCommon.h PATH_SUFFIXES bullet REQUIRED)
set(BULLET_LIBRARIES)
foreach(lib BulletDynamics BulletCollision LinearMath)
  find_library(bullet_${lib} ${lib} REQUIRED)
  list(APPEND BULLET_LIBRARIES ${bullet_${lib}})
endforeach()

find_path(imgui_include imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(imgui_library imgui REQUIRED)
add_library(PkgConfig::IMGUI INTERFACE IMPORTED)
target_include_directories(PkgConfig::IMGUI SYSTEM INTERFACE ${imgui_include})
# Its font code uses stb, whose implementations the engine builds (engine/stb).
target_link_libraries(PkgConfig::IMGUI INTERFACE ${imgui_library} stb_libraries)

find_path(sdl2_include SDL2/SDL.h REQUIRED)
find_library(sdl2_library SDL2 REQUIRED)
add_library(SDL2::SDL2 INTERFACE IMPORTED)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE ${sdl2_include})
target_link_libraries(SDL2::SDL2 INTERFACE ${sdl2_library})

add_library(OpenAL::OpenAL INTERFACE IMPORTED)
target_link_libraries(OpenAL::OpenAL INTERFACE -lopenal)
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_link_options(PkgConfig::EPOXY INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(Threads::Threads INTERFACE IMPORTED)

# The page's folder: the program (gobbler.js and gobbler.wasm), the packed assets (gobbler.data),
# and our own index.html.
function(gobbler_web_page target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -lidbfs.js
    --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js
    --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets
    --exclude-file "*LICENSE*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${site}/index.html COPYONLY)
endfunction()
