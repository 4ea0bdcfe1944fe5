#!/usr/bin/env python3
"""Configures the game's CMake project the way the phone build does (ANDROID set, the libraries
from VORN_THIRD_PARTY_DIR), on the host and against a stand-in tree of those libraries: each holds
only the files and targets the project takes from it. CMake must configure and generate, with
the game as the shared library libvorn.so, SDL and its mixer built alongside, and no tests or
benchmarks. Nothing is compiled.

usage: phone_configure.py CMAKE REPOSITORY_ROOT
"""
import subprocess
import sys
import tempfile
from pathlib import Path

from report import report

# The stand-in tree: file -> text. Empty sources are enough, since nothing is built.
STAND_INS = {
    "SDL/CMakeLists.txt": "add_library(SDL2 SHARED sdl.c)\n",
    "SDL/sdl.c": "",
    "SDL/android-project/app/src/main/java/org/libsdl/app/SDLActivity.java": "",
    "SDL_mixer/CMakeLists.txt": "add_library(SDL2_mixer SHARED mixer.c)\ntarget_link_libraries(SDL2_mixer PRIVATE SDL2)\n",
    "SDL_mixer/mixer.c": "",
    "bullet3/src/LinearMath/btVector3.cpp": "",
    "bullet3/src/BulletCollision/btCollisionWorld.cpp": "",
    "bullet3/src/BulletDynamics/btDynamicsWorld.cpp": "",
    "glm/glm/glm.hpp": "",
    "json/include/nlohmann/json.hpp": "",
    "imgui/imgui.cpp": "", "imgui/imgui_draw.cpp": "", "imgui/imgui_tables.cpp": "",
    "imgui/imgui_widgets.cpp": "", "imgui/imgui_demo.cpp": "",
    "imgui/backends/imgui_impl_sdl.cpp": "", "imgui/backends/imgui_impl_opengl3.cpp": "",
    "stb/stb_truetype.h": "",
    "sqlite/sqlite3.c": "",
}


def main():
    cmake, root = sys.argv[1], Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory() as tmp:
        third_party, build = Path(tmp) / "third_party", Path(tmp) / "build"
        for rel, text in STAND_INS.items():
            (third_party / rel).parent.mkdir(parents=True, exist_ok=True)
            (third_party / rel).write_text(text)
        done = subprocess.run([cmake, "-S", str(root), "-B", str(build), "-G", "Ninja", "-DANDROID=ON",
                               f"-DVORN_THIRD_PARTY_DIR={third_party}", "-DCMAKE_BUILD_TYPE=Release"],
                              capture_output=True, text=True)
        if done.returncode != 0:
            print("the phone build does not configure:\n" + done.stdout[-4000:] + done.stderr[-4000:])
            return 1
        ninja = (build / "build.ninja").read_text()
        faults = []
        for needed in ("libvorn.so", "libSDL2.so", "libSDL2_mixer.so", "stb_implementation.c"):
            if needed not in ninja:
                faults.append(f"the phone build does not build {needed}")
        for unwanted in ("tests/", "bench/"):
            if f"build {unwanted}" in ninja or f"{unwanted}CMakeFiles" in ninja:
                faults.append(f"the phone build builds what is under {unwanted}")
    return report(faults, "the phone build configures: libvorn.so with SDL2 and SDL2_mixer")


if __name__ == "__main__":
    sys.exit(main())
