#!/usr/bin/env bash
# Plays the hero's camera backed against a wall and into an alley corner, as a player would:
# keys to walk, right-mouse drags to turn the camera (xdotool under Xvfb), and writes a
# screenshot after each step, plus one picture of them all, into OUT (default
# build/camera-corner). The gang is left out of the street so the hero stays put.
# Needs the window build (scripts/build.sh), xvfb, xdotool, ImageMagick and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/camera-corner}
vorn=${VORN:-build/src/app/vorn}
for tool in Xvfb xdotool import convert python3; do
  command -v "$tool" >/dev/null || { echo "camera-corner-shots.sh: needs $tool" >&2; exit 1; }
done
[ -x "$vorn" ] || { echo "camera-corner-shots.sh: no $vorn (run scripts/build.sh)" >&2; exit 1; }
mkdir -p "$out"
python3 - "$out/scene.json" <<'PY'
import json, sys
scene = json.load(open("src/content/data/scene01.json"))
scene["scene"] = "Camera Corner"
scene["objects"] = [o for o in scene["objects"] if o.get("template") != "Enemy/Thug"]
json.dump(scene, open(sys.argv[1], "w"), indent=1)
PY

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
"$vorn" --scene "$out/scene.json" --save-dir "$out/save" >"$out/game.log" 2>&1 &
game=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 1 60); do xdotool search --name '^Vorn$' >/dev/null 2>&1 && break; sleep 0.5; done
xdotool windowfocus "$(xdotool search --name '^Vorn$' | head -1)"
sleep 1

n=0
shot() { n=$((n + 1)); import -window root "$out/$(printf %02d $n)-$1.png"; echo "  $(printf %02d $n)-$1"; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }
# A right-mouse drag across the camera field; 300 pixels turn the camera about 45 degrees.
turn() {
  xdotool mousemove 500 300 mousedown 3
  for k in $(seq 1 20); do xdotool mousemove $((500 + 15 * k)) 300; sleep 0.03; done
  xdotool mouseup 3
  sleep 0.5
}

echo "camera-corner-shots.sh: writing $out/"
shot start                                           # the camera looks up the street (+z)
hold a 1.8; sleep 0.6; shot at-the-wall              # stepped left to the building fronts
hold w 1.5; sleep 0.4; shot along-the-wall           # up to where the building ends
hold w 0.3; hold a 0.7; sleep 0.6; shot in-the-corner  # left round its corner, into the alley
for step in 1 2 3 4 5 6 7; do turn; shot "turned-$((45 * step))"; done  # the camera right round him
hold d 1.0; sleep 1.5; shot back-in-the-street       # out again: the camera eases back out
montage=("$out"/[0-9]*.png)
convert "${montage[@]:0:6}" -resize 25% +append "$out/row1.png"
convert "${montage[@]:6:6}" -resize 25% +append "$out/row2.png"
convert "$out/row1.png" "$out/row2.png" -append "$out/all.png"
rm "$out/row1.png" "$out/row2.png"
echo "camera-corner-shots.sh: $out/all.png has them all"
