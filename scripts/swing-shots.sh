#!/usr/bin/env bash
# Screenshots of a scripted swing down the street, in the window build: one PNG for each line
# "# shot: NAME" of tests/scenarios/swing_street.vs, taken as the script reaches it.
#   scripts/swing-shots.sh [OUT_DIR]      (default build/swing-shots; needs a display or xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/swing-shots}
script=tests/scenarios/swing_street.vs
scene=tests/scenarios/swing_street.json
mkdir -p "$out"
run=(build/src/app/vorn)
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s '-screen 0 1280x720x24' "${run[@]}")
n=0
grep -n '^# shot: ' "$script" | while IFS=: read -r line _ name; do
  n=$((n + 1))
  name=$(echo "$name" | sed 's/^ *//; s/ /-/g')
  head -n "$line" "$script" > "$out/part.vs"
  "${run[@]}" --screenshot "$out/$(printf %02d "$n")-$name.png" --frames 1 --seed 7 --scene "$scene" \
    --script "$out/part.vs"
done
rm -f "$out/part.vs"
ls "$out"
