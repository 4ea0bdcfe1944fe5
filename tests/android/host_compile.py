#!/usr/bin/env python3
"""Compiles every source of the game whose text changes on a phone, as the phone build would
see it: with __ANDROID__ defined, stand-ins (tests/android/stand_ins) for the NDK headers the
desktop lacks, and otherwise the desktop build's own flags from compile_commands.json. A file
changes on a phone when it tests __ANDROID__ or includes, at any depth, a header that does.
Also compiles the phone build's own glue: Dear ImGui's OpenGL backend configured for OpenGL ES 3
and the stb implementations. Syntax and types only: nothing is linked.

usage: host_compile.py COMPILE_COMMANDS SOURCE_ROOT STAND_INS C_COMPILER STB_INCLUDE_DIR
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

ANDROID_FLAGS = ["-D__ANDROID__=1", "-D__ANDROID_API__=24"]
# Files that must be among those found: if one is missing, the search itself has gone wrong.
EXPECTED = ["src/app/main.cpp", "src/app/window_app.cpp", "src/platform/android/jni_bridge.cpp",
            "src/platform/android/system_log.cpp", "src/platform/render/gl/font.cpp"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def phone_sources(root):
    """The .cpp files under src/ that read differently with __ANDROID__ defined."""
    src = root / "src"
    texts = {p: p.read_text(encoding="utf-8", errors="replace") for p in src.rglob("*") if p.suffix in (".h", ".cpp")}
    includes = {p: {(src / inc) for inc in INCLUDE.findall(t)} for p, t in texts.items()}
    changed = {p for p, t in texts.items() if "__ANDROID__" in t}
    grew = True
    while grew:
        more = {p for p, inc in includes.items() if inc & changed} - changed
        changed |= more
        grew = bool(more)
    return sorted(p for p in changed if p.suffix == ".cpp")


def syntax_only(command, source, stand_ins, extra=()):
    """The build's command for `source` turned into a syntax check of the phone's view of it."""
    args = shlex.split(command)
    out, skip = [args[0], "-I" + str(stand_ins)], False
    for i, a in enumerate(args[1:], 1):
        if skip:
            skip = False
        elif a == "-o":
            skip = True
        elif a == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
            skip = True  # the desktop's precompiled header: the phone build compiles without one
        elif a not in ("-c", "-Winvalid-pch", str(source)):
            out.append(a)
    return out + ANDROID_FLAGS + list(extra) + ["-fsyntax-only", str(source)]


def imgui_es3(command):
    """Dear ImGui's OpenGL backend as the phone build configures it: OpenGL ES 3, no loader."""
    args = shlex.split(command)
    out = []
    for i, a in enumerate(args):
        if a == "-include" or (i > 0 and args[i - 1] == "-include"):
            continue
        out.append("-DIMGUI_IMPL_OPENGL_ES3" if a == "-DIMGUI_IMPL_OPENGL_LOADER_CUSTOM" else a)
    return shlex.join(out)


def run(job):
    name, argv = job
    done = subprocess.run(argv, capture_output=True, text=True)
    return name, done.returncode, done.stdout + done.stderr, argv


def main():
    commands_file, root, stand_ins, c_compiler, stb_include = sys.argv[1:6]
    root, stand_ins = Path(root).resolve(), Path(stand_ins).resolve()
    entries = {}
    for e in json.loads(Path(commands_file).read_text()):
        # A source built twice (the JNI bridge again for the desktop Java VM test): the game's own.
        args = shlex.split(e["command"])
        output = args[args.index("-o") + 1] if "-o" in args else ""
        if not output.startswith("tests/"):
            entries[Path(e["file"]).resolve()] = e
        else:
            entries.setdefault(Path(e["file"]).resolve(), e)
    jobs, faults = [], []
    for source in phone_sources(root):
        entry = entries.get(source)
        if entry is None:  # not part of this configuration (a build without the window)
            continue
        # Our own code gets no warnings past the phone's compiler either.
        jobs.append((str(source.relative_to(root)), syntax_only(entry["command"], source, stand_ins, ["-Werror"])))
    found = {name for name, _ in jobs}
    faults += [f"{f}: not found among the phone's sources" for f in EXPECTED if f not in found and
               (root / f).resolve() in entries]
    backend = next((p for p in entries if p.name == "imgui_impl_opengl3.cpp"), None)
    if backend is not None:
        jobs.append((str(backend), syntax_only(imgui_es3(entries[backend]["command"]), backend, stand_ins)))
    stb = root / "cmake" / "stb_implementation.c"
    jobs.append((str(stb.relative_to(root)), [c_compiler, "-I" + stb_include, *ANDROID_FLAGS, "-fsyntax-only", str(stb)]))

    workers = max(1, min(4, os.cpu_count() or 1))
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for name, code, output, argv in pool.map(run, jobs):
            if code != 0:
                faults.append(f"{name} does not compile for the phone:\n  {shlex.join(argv)}\n{output}")
    for f in faults:
        print(f)
    print(f"{len(jobs)} files compiled as the phone sees them, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
