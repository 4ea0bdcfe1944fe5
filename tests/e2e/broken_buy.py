#!/usr/bin/env python3
"""The play-through must fail, and say where, when the game is broken: here the shop's card of
the cheapest suit is a button that does nothing (its Button switched off in a copy of the game's
scene). The play-through, stopped after the purchase, must fail at the purchase step with a
message that names the card that bought nothing.

  broken_buy.py --vorn build/src/app/vorn --out DIR"""
import argparse
import json
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(HERE))
import play_through  # noqa: E402


def broken_scene(path):
    """The game's scene with the cheapest suit's card unable to buy (the scene still calls itself
    "Scene 01", so it stands in for the game's own on every load)."""
    scene = json.loads((play_through.city_map.DATA / "scene01.json").read_text())
    suit = min((it for it in play_through.shop_items() if it["price"] > 0), key=lambda it: it["price"])
    menu = next(o for o in scene["objects"] if o.get("template") == "UI/MainMenu")
    menu.setdefault("children", []).append(
        {"name": "MenuCanvas/ShopUI/Characters/" + suit["name"],
         "components": [{"type": "Button", "enabled": False}]})
    path.write_text(json.dumps(scene))
    return suit


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--vorn", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    scene = out / "broken_buy.json"
    suit = broken_scene(scene)
    run = subprocess.run([sys.executable, str(HERE / "play_through.py"), "--vorn", args.vorn,
                          "--out", str(out / "play"), "--scene", str(scene), "--until", "purchase"],
                         capture_output=True, text=True)
    print(run.stdout, end="")
    failed = [line for line in run.stdout.splitlines() if line.startswith("e2e: FAILED:")]
    want = "step 'purchase: buy %s" % suit["name"]
    if run.returncode == 0:
        print("broken_buy: the play-through passed with a shop card that buys nothing")
        return 1
    if not failed or want not in failed[0] or "bought nothing" not in failed[0]:
        print("broken_buy: the play-through failed, but not at the purchase with a message saying so "
              "(wanted \"%s ... bought nothing\")" % want)
        return 1
    print("broken_buy: the play-through failed at the purchase, as it must")
    return 0


if __name__ == "__main__":
    sys.exit(main())
