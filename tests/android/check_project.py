#!/usr/bin/env python3
"""Checks the Android project under android/ without an Android SDK: its XML is well formed, and
the manifest, the Gradle files, the activity and the CMake project agree on the names that must
match on a phone (activity class, orientation, libraries, ABIs, assets). Prints one line per
fault and exits 1 when there is any.

usage: check_project.py REPOSITORY_ROOT
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from report import report

ANDROID_NS = "{http://schemas.android.com/apk/res/android}"
LANDSCAPE = {"landscape", "sensorLandscape", "reverseLandscape", "userLandscape"}
# Changes SDL handles itself; any missing one would rebuild the activity under the running game.
CONFIG_CHANGES = {"orientation", "screenSize", "smallestScreenSize", "screenLayout", "keyboard", "keyboardHidden"}
ABIS = ["arm64-v8a", "armeabi-v7a"]
PERMISSIONS = {"android.permission.VIBRATE"}  # the rumble, through SDL's haptics
SDL_LIBRARIES = ["SDL2", "SDL2_mixer"]


def attr(element, name):
    return element.get(ANDROID_NS + name)


def gradle_strings(text, key):
    """The quoted strings after `key` up to the end of its statement (a line, or lines joined by
    a trailing comma)."""
    match = re.search(r"^\s*" + re.escape(key) + r"\b(.*?)(?<!,)\s*$", text, re.M | re.S)
    if not match:
        return None
    return re.findall(r"""['"]([^'"]*)['"]""", match.group(1))


class Check:
    def __init__(self, root):
        self.root = root
        self.android = root / "android"
        self.main = self.android / "app" / "src" / "main"
        self.faults = []

    def fault(self, where, what):
        self.faults.append(f"{where.relative_to(self.root) if isinstance(where, Path) else where}: {what}")

    def parse(self, path):
        try:
            return ET.parse(path).getroot()
        except (ET.ParseError, OSError) as e:
            self.fault(path, f"not well-formed XML ({e})")
            return None

    def read(self, path):
        try:
            return path.read_text(encoding="utf-8")
        except OSError as e:
            self.fault(path, f"cannot read ({e})")
            return ""

    def run(self):
        for path in sorted(self.main.rglob("*.xml")):
            self.parse(path)
        app_gradle = self.android / "app" / "build.gradle"
        gradle = self.read(app_gradle)
        namespace = self.check_gradle(app_gradle, gradle)
        self.check_settings()
        strings = self.string_names()
        activity_class = self.check_manifest(namespace, strings)
        if activity_class:
            self.check_activity(activity_class)
        self.check_fonts()
        return self.faults

    def check_settings(self):
        path = self.android / "settings.gradle"
        if not re.search(r"""include\s*\(?\s*['"]:app['"]""", self.read(path)):
            self.fault(path, "does not include the ':app' module")

    def check_gradle(self, path, text):
        namespace = (gradle_strings(text, "namespace") or [None])[0]
        app_id = (gradle_strings(text, "applicationId") or [None])[0]
        if not namespace:
            self.fault(path, "no namespace")
        if app_id != namespace:
            self.fault(path, f"applicationId {app_id!r} is not the namespace {namespace!r}")
        if gradle_strings(text, "abiFilters") != ABIS:
            self.fault(path, f"abiFilters are {gradle_strings(text, 'abiFilters')}, not {ABIS}")
        min_sdk = re.search(r"minSdk\s+(\d+)", text)
        if not min_sdk or int(min_sdk.group(1)) < 18:
            self.fault(path, "minSdk must be 18 or more (OpenGL ES 3.0)")
        cmake = re.search(r"""path\s+file\(\s*['"]([^'"]+)['"]\s*\)""", text)
        cmake_file = (path.parent / cmake.group(1)).resolve() if cmake else None
        if not cmake_file or cmake_file != (self.root / "CMakeLists.txt").resolve():
            self.fault(path, "externalNativeBuild does not build the repository's CMakeLists.txt")
        arguments = gradle_strings(text, "arguments") or []
        for needed in ("-DVORN_TESTS=OFF", "-DVORN_BENCH=OFF"):
            if needed not in arguments:
                self.fault(path, f"CMake arguments lack {needed}")
        if not any(a.startswith("-DVORN_THIRD_PARTY_DIR=") for a in arguments):
            self.fault(path, "CMake arguments do not say where the library sources are")
        if "SDL/android-project/app/src/main/java" not in text or "java.srcDirs" not in text:
            self.fault(path, "SDL's Java sources are not compiled in")
        if "assets.srcDirs" not in text:
            self.fault(path, "the fonts are not packed as assets")
        return namespace

    def string_names(self):
        names = set()
        for path in sorted((self.main / "res").glob("values*/*.xml")):
            root = self.parse(path)
            if root is not None:
                names |= {s.get("name") for s in root.iter("string")}
        return names

    def check_manifest(self, namespace, strings):
        path = self.main / "AndroidManifest.xml"
        root = self.parse(path)
        if root is None:
            return None
        asked = {attr(p, "name") for tag in ("uses-permission", "uses-permission-sdk-23") for p in root.iter(tag)}
        for extra in sorted(asked - PERMISSIONS):
            self.fault(path, f"asks for {extra}, which the game does not use")
        for missing in sorted(PERMISSIONS - asked):
            self.fault(path, f"does not ask for {missing}, which the game uses")
        gles = [attr(f, "glEsVersion") for f in root.iter("uses-feature") if attr(f, "glEsVersion")]
        if not gles or int(gles[0], 16) < 0x30000:
            self.fault(path, "does not ask for OpenGL ES 3.0")
        app = root.find("application")
        if app is None:
            self.fault(path, "no application")
            return None
        for element in (app, *app.iter("activity")):
            label = attr(element, "label") or ""
            if label.startswith("@string/") and label[8:] not in strings:
                self.fault(path, f"label {label} is not a string resource")
        if "Fullscreen" not in (attr(app, "theme") or ""):
            self.fault(path, "the theme is not a full-screen one")
        activities = app.findall("activity")
        if len(activities) != 1:
            self.fault(path, f"{len(activities)} activities; the game has one")
            return None
        activity = activities[0]
        if attr(activity, "screenOrientation") not in LANDSCAPE:
            self.fault(path, f"orientation {attr(activity, 'screenOrientation')!r} is not landscape")
        missing = CONFIG_CHANGES - set((attr(activity, "configChanges") or "").split("|"))
        if missing:
            self.fault(path, f"configChanges lack {sorted(missing)}")
        launcher = any(
            {attr(a, "name") for a in f.iter("action")} == {"android.intent.action.MAIN"}
            and "android.intent.category.LAUNCHER" in {attr(c, "name") for c in f.iter("category")}
            for f in activity.iter("intent-filter"))
        if not launcher or attr(activity, "exported") != "true":
            self.fault(path, "the activity is not the exported launcher activity")
        name = attr(activity, "name") or ""
        return (namespace or "") + name if name.startswith(".") else name

    def check_activity(self, class_name):
        path = self.main / "java" / (class_name.replace(".", "/") + ".java")
        if not path.is_file():
            self.fault(path, f"the manifest's activity {class_name} has no source here")
            return
        text = self.read(path)
        if not re.search(r"class\s+" + class_name.rsplit(".", 1)[-1] + r"\s+extends\s+(org\.libsdl\.app\.)?SDLActivity\b",
                         text):
            self.fault(path, "the activity does not extend SDL's SDLActivity")
        listed = re.search(r"getLibraries\s*\(\s*\)\s*\{[^}]*\{([^}]*)\}", text)
        libraries = re.findall(r'"([^"]+)"', listed.group(1)) if listed else []
        app_cmake = self.root / "src" / "app" / "CMakeLists.txt"
        shared = re.search(r"add_library\((\w+)\s+SHARED\s+main\.cpp\)", self.read(app_cmake))
        if not shared:
            self.fault(app_cmake, "the phone build makes no shared library of main.cpp")
        elif libraries != SDL_LIBRARIES + [shared.group(1)]:
            self.fault(path, f"loads {libraries}, not {SDL_LIBRARIES + [shared.group(1)]} (SDL, then the game last)")

    def check_fonts(self):
        renderer = sorted((self.root / "src" / "platform" / "render" / "gl").glob("*.cpp"))
        fetch = self.android / "fetch-deps.sh"
        listed = re.search(r"^fonts=\(([^)]*)\)", self.read(fetch), re.M)
        fetched = set(listed.group(1).split()) if listed else set()
        drawn = {f for path in renderer for f in re.findall(r"DejaVu[\w-]*\.ttf", self.read(path))}
        if not drawn:
            self.fault(renderer[0].parent if renderer else self.root, "names no font file")
        for font in sorted(drawn - fetched):
            self.fault(fetch, f"does not fetch {font}, which the game draws with")


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    return report(Check(root).run(), "android project: ok")


if __name__ == "__main__":
    sys.exit(main())
