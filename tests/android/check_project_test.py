#!/usr/bin/env python3
"""The Android project check against copies of the project, each with one fault put in: the
check must name that fault, and the unchanged copy must pass.

usage: check_project_test.py REPOSITORY_ROOT
"""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_project  # noqa: E402

ROOT = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
MANIFEST = "android/app/src/main/AndroidManifest.xml"
GRADLE = "android/app/build.gradle"
ACTIVITY = "android/app/src/main/java/com/vorngame/vorn/VornActivity.java"
STRINGS = "android/app/src/main/res/values/strings.xml"
# What the check reads: the project, and the repository files it must agree with.
COPIED = ["android/settings.gradle", "android/fetch-deps.sh", "android/app", "CMakeLists.txt", "src/app/CMakeLists.txt",
          "src/platform/render/gl"]

# (what is wrong, file, text replaced, replacement, a part of the fault line expected)
FAULTS = [
    ("manifest cut short", MANIFEST, "</manifest>", "", "not well-formed XML"),
    ("a resource file cut short", STRINGS, "</resources>", "", "not well-formed XML"),
    ("a permission asked for", MANIFEST, "<application",
     '<uses-permission android:name="android.permission.INTERNET" />\n<application',
     "asks for android.permission.INTERNET"),
    ("no vibrator for the rumble", MANIFEST, '<uses-permission android:name="android.permission.VIBRATE" />', "",
     "does not ask for android.permission.VIBRATE"),
    ("portrait", MANIFEST, 'android:screenOrientation="sensorLandscape"', 'android:screenOrientation="portrait"',
     "is not landscape"),
    ("no full-screen theme", MANIFEST, "Theme.NoTitleBar.Fullscreen", "Theme.NoTitleBar", "not a full-screen"),
    ("activity rebuilt on rotation", MANIFEST, "|orientation|", "|", "configChanges lack ['orientation']"),
    ("activity of another name", MANIFEST, 'android:name=".VornActivity"', 'android:name=".GameActivity"',
     "has no source here"),
    ("activity not launchable", MANIFEST, "android.intent.category.LAUNCHER", "android.intent.category.DEFAULT",
     "not the exported launcher"),
    ("OpenGL ES 2 only", MANIFEST, 'android:glEsVersion="0x00030000"', 'android:glEsVersion="0x00020000"',
     "OpenGL ES 3.0"),
    ("label with no string", MANIFEST, 'android:label="@string/app_name"\n        android:allowBackup',
     'android:label="@string/title"\n        android:allowBackup', "@string/title is not a string resource"),
    ("one ABI only", GRADLE, "abiFilters 'arm64-v8a', 'armeabi-v7a'", "abiFilters 'arm64-v8a'", "abiFilters"),
    ("another CMake project", GRADLE, "path file('../../CMakeLists.txt')", "path file('src/main/cpp/CMakeLists.txt')",
     "does not build the repository's CMakeLists.txt"),
    ("tests built for the phone", GRADLE, "'-DVORN_TESTS=OFF', ", "", "lack -DVORN_TESTS=OFF"),
    ("no SDL Java sources", GRADLE, "java.srcDirs += [sdlJava]", "", "SDL's Java sources"),
    ("no fonts", GRADLE, "assets.srcDirs += [fontAssets]", "", "fonts are not packed"),
    ("no app module", "android/settings.gradle", "include ':app'", "", "':app'"),
    ("not SDL's activity", ACTIVITY, "extends SDLActivity", "extends Activity", "does not extend SDL's"),
    ("the game not loaded", ACTIVITY, '"SDL2", "SDL2_mixer", "vorn"', '"SDL2", "SDL2_mixer", "main"', "loads ["),
    ("the game's library renamed", "src/app/CMakeLists.txt", "add_library(vorn SHARED main.cpp)",
     "add_library(game SHARED main.cpp)", "'game'] (SDL, then the game last)"),
    ("a font left out", "android/fetch-deps.sh", "fonts=(DejaVuSans.ttf DejaVuSans-Bold.ttf)", "fonts=(DejaVuSans.ttf)",
     "does not fetch DejaVuSans-Bold.ttf"),
]


class CheckProject(unittest.TestCase):
    def copy(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        dest = Path(tmp.name)
        for rel in COPIED:
            src, to = ROOT / rel, dest / rel
            to.parent.mkdir(parents=True, exist_ok=True)
            if src.is_dir():
                shutil.copytree(src, to, ignore=shutil.ignore_patterns("build", ".cxx"))
            else:
                shutil.copy2(src, to)
        return dest

    def test_the_project_as_it_is_passes(self):
        self.assertEqual(check_project.Check(self.copy()).run(), [])

    def test_each_fault_is_named(self):
        for what, rel, old, new, expected in FAULTS:
            with self.subTest(what):
                root = self.copy()
                path = root / rel
                text = path.read_text(encoding="utf-8")
                self.assertIn(old, text, "the fixture no longer holds the text to change")
                path.write_text(text.replace(old, new, 1), encoding="utf-8")
                faults = check_project.Check(root).run()
                self.assertTrue(any(expected in f for f in faults), f"{expected!r} not in {faults}")


if __name__ == "__main__":
    unittest.main()
