# The phone build's libraries, built from their sources with the NDK's toolchain. The desktop
# build takes them from Debian's packages instead; the versions here are the same ones.
# android/fetch-deps.sh puts the sources in VORN_THIRD_PARTY_DIR (android/third_party by default):
#
#   SDL/         SDL 2.26.5            (shared: SDL's Java side loads libSDL2.so)
#   SDL_mixer/   SDL_mixer 2.6.2       (shared, WAVE only: the game's sounds are made by code)
#   bullet3/     Bullet 3.24           (its collision, dynamics and math sources, float)
#   glm/         GLM 0.9.9.8           (headers)
#   json/        nlohmann-json 3.11.2  (headers)
#   imgui/       Dear ImGui 1.86       (with its SDL2 and OpenGL3 backends, for OpenGL ES 3)
#   stb/         stb at 8b5f1f3        (stb_truetype with stb_rect_pack, stb_image_write)
#   sqlite/      SQLite 3.40.1         (the amalgamation)
#
# Each becomes the target the modules already link: SDL2::SDL2, SDL2_mixer::SDL2_mixer,
# glm::glm, nlohmann_json::nlohmann_json, SQLite::SQLite3, and vorn_bullet, vorn_imgui and
# vorn_stb where the desktop uses pkg-config.

# Whole-archive linking of the module libraries (vorn_link_whole) needs CMake 3.24; an older
# CMake would drop the self-registering component types without a word.
if(CMAKE_VERSION VERSION_LESS 3.24)
  message(FATAL_ERROR "The phone build needs CMake 3.24 or newer (this is ${CMAKE_VERSION})")
endif()

set(VORN_THIRD_PARTY_DIR "${PROJECT_SOURCE_DIR}/android/third_party" CACHE PATH
    "The phone build's library sources (android/fetch-deps.sh)")
set(tp "${VORN_THIRD_PARTY_DIR}")
foreach(dir SDL SDL_mixer bullet3 glm json imgui stb sqlite)
  if(NOT EXISTS "${tp}/${dir}")
    message(FATAL_ERROR "${tp}/${dir} is missing: run android/fetch-deps.sh (or set VORN_THIRD_PARTY_DIR)")
  endif()
endforeach()

# SDL: shared, no static copy and no test library.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
set(SDL2_DISABLE_INSTALL ON CACHE BOOL "" FORCE)
set(SDL2_DISABLE_UNINSTALL ON CACHE BOOL "" FORCE)
add_subdirectory("${tp}/SDL" "${CMAKE_BINARY_DIR}/third_party/SDL")
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2)
endif()

# SDL_mixer: the game plays raw sample chunks, so every decoder and its vendored library is off.
set(SDL2MIXER_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_INSTALL OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_CMD OFF CACHE BOOL "" FORCE)
foreach(codec FLAC MOD MP3 MIDI OPUS WAVPACK GME)
  set(SDL2MIXER_${codec} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_VORBIS "" CACHE STRING "" FORCE)
set(SDL2MIXER_WAVE ON CACHE BOOL "" FORCE)
add_subdirectory("${tp}/SDL_mixer" "${CMAKE_BINARY_DIR}/third_party/SDL_mixer")
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer)
endif()

# Header-only libraries.
add_library(vorn_glm INTERFACE)
target_include_directories(vorn_glm SYSTEM INTERFACE "${tp}/glm")
add_library(glm::glm ALIAS vorn_glm)
add_library(vorn_json INTERFACE)
target_include_directories(vorn_json SYSTEM INTERFACE "${tp}/json/include")
add_library(nlohmann_json::nlohmann_json ALIAS vorn_json)

# SQLite: the amalgamation, with no loadable extensions (nothing loads any).
add_library(vorn_sqlite STATIC "${tp}/sqlite/sqlite3.c")
target_include_directories(vorn_sqlite SYSTEM PUBLIC "${tp}/sqlite")
target_compile_definitions(vorn_sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(vorn_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS vorn_sqlite)

# Bullet: the parts the game uses (no soft bodies), single precision as Debian builds it.
file(GLOB_RECURSE bullet_srcs "${tp}/bullet3/src/LinearMath/*.cpp" "${tp}/bullet3/src/BulletCollision/*.cpp"
     "${tp}/bullet3/src/BulletDynamics/*.cpp")
add_library(vorn_bullet STATIC ${bullet_srcs})
target_include_directories(vorn_bullet SYSTEM PUBLIC "${tp}/bullet3/src")
target_compile_options(vorn_bullet PRIVATE -w)

# Dear ImGui's core (its backends are built by render/gl, as on the desktop).
add_library(vorn_imgui STATIC "${tp}/imgui/imgui.cpp" "${tp}/imgui/imgui_draw.cpp" "${tp}/imgui/imgui_tables.cpp"
            "${tp}/imgui/imgui_widgets.cpp" "${tp}/imgui/imgui_demo.cpp")
target_include_directories(vorn_imgui SYSTEM PUBLIC "${tp}/imgui" "${tp}/imgui/backends")
target_compile_options(vorn_imgui PRIVATE -w)
set(VORN_IMGUI_BACKENDS_DIR "${tp}/imgui/backends")

# stb: Debian's libstb holds the implementations; here one file of ours compiles them.
add_library(vorn_stb STATIC "${CMAKE_CURRENT_LIST_DIR}/stb_implementation.c")
target_include_directories(vorn_stb SYSTEM PUBLIC "${tp}/stb")
target_compile_options(vorn_stb PRIVATE -w)
