#!/usr/bin/env python3
"""What the play-through reads off the screen, checked on the game's own pictures: the window
build's screenshots (SDL's offscreen driver) of a street fight in the states the fight step must
tell apart. A hero below half health or in the air is still in play; only the dead dialog is not.

  screen_reads.py --vorn build/src/app/vorn --scene tests/scenarios/street_fight.json --out DIR"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import screen as ui  # noqa: E402
import xsession  # noqa: E402

# The thugs stand still, so that the picture is the state the case sets up.
STILL = ['set "Thug %d" EnemyMovement enabled false' % i for i in (1, 2, 3)]

# name, script lines after the first frames, and what the screen must read:
# (HUD shown, in play on the ground, the dead dialog).
CASES = [
    ("full health", [], (True, True, False)),
    ("below half health", ["set Player HealthScript health 100"], (True, True, False)),
    ("all but dead", ["set Player HealthScript health 3"], (True, True, False)),
    ("in the air", ["key down Space", "seconds 0.35"], (True, False, False)),
    ("dead", ["call Player HealthScript ApplyDamage 1000", "seconds 2.5"], (False, False, True)),
]


def picture(args, name, lines):
    out = pathlib.Path(args.out)
    script = out / (name.replace(" ", "_") + ".vs")
    script.write_text("\n".join(["frames 2", *STILL, "frames 4", *lines]) + "\n")
    png = script.with_suffix(".png")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    subprocess.run([args.vorn, "--screenshot", str(png), "--size", "960x540", "--scene", args.scene,
                    "--script", str(script), "--save-dir", str(out / "save"), "--frames", "2"],
                   env=env, check=True, capture_output=True)
    shutil.rmtree(out / "save", ignore_errors=True)
    ppm = subprocess.run(["convert", str(png), "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    return ui.Screen(xsession.parse_ppm(ppm))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--vorn", required=True)
    ap.add_argument("--scene", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    if not shutil.which("convert"):
        print("e2e: needs convert (scripts/install-deps.sh installs it)")
        return 1
    out = pathlib.Path(args.out)
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    wrong = []
    for name, lines, want in CASES:
        scr = picture(args, name, lines)
        got = (scr.hud(), scr.in_play(), scr.died())
        if got != want:
            wrong.append("%s: hud, in play, dead read %s, not %s" % (name, got, want))
    for w in wrong:
        print("e2e: FAILED: " + w)
    if wrong:
        print("e2e: the pictures and scripts kept in %s" % out)
        return 1
    shutil.rmtree(out)
    print("e2e: %d pictures read as they show" % len(CASES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
