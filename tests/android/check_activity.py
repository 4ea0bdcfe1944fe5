#!/usr/bin/env python3
"""Compiles the game's activity against stand-ins for SDL's and Android's classes and asks it,
on the desktop Java VM, which native libraries SDL is to load: SDL, its mixer, then the game.

usage: check_activity.py JAVAC JAVA REPOSITORY_ROOT
"""
import subprocess
import sys
import tempfile
from pathlib import Path

EXPECTED = "SDL2 SDL2_mixer vorn"
ACTIVITY = "com.vorngame.vorn.VornActivity"


def main():
    javac, java, root = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    sources = sorted((root / "android" / "app" / "src" / "main" / "java").rglob("*.java"))
    sources += sorted((root / "tests" / "android" / "java").rglob("*.java"))
    sources += sorted((root / "tests" / "platform" / "android_jvm" / "java").rglob("*.java"))  # android.*
    with tempfile.TemporaryDirectory() as classes:
        built = subprocess.run([javac, "-Xlint:all", "-Werror", "-d", classes, *map(str, sources)],
                               capture_output=True, text=True)
        if built.returncode != 0:
            print(built.stdout + built.stderr)
            return 1
        ran = subprocess.run([java, "-cp", classes, "org.libsdl.app.LibrariesOf", ACTIVITY],
                             capture_output=True, text=True)
    got = ran.stdout.strip()
    if ran.returncode != 0 or got != EXPECTED:
        print(f"{ACTIVITY} has SDL load {got!r}, not {EXPECTED!r}\n{ran.stderr}")
        return 1
    print(f"{ACTIVITY} loads {got}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
