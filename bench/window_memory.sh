#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the window build under Xvfb, four ways: the menu after 10 s on
# a first launch and on the later start that follows it, in play (consent, start, 8 s in the
# street, then the screenshot), and played from outside as a player would (xdotool: ACCEPT, PLAY,
# F1 to open the inspector and shut it, W held to walk), with the machine's load beside each.
# usage: bench/window_memory.sh [VORN_BINARY]   (default: build/src/app/vorn)
set -eu
vorn=$(realpath "${1:-build/src/app/vorn}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xvfb() { xvfb-run -a -s '-screen 0 1280x720x24' "$@"; }
load() { cut -d' ' -f1 /proc/loadavg; }

cat > "$work/menu.sh" <<'SH'
"$1" --save-dir "$2" >/dev/null 2>&1 & p=$!
sleep 10; awk '/VmHWM/{print $2}' /proc/$p/status; kill -TERM $p; wait $p || true
SH
cat > "$work/player.sh" <<'SH'
"$1" --save-dir "$2" >/dev/null 2>&1 & p=$!
sleep 3; w=$(xdotool search --sync --name Vorn | head -1)
xdotool mousemove --window "$w" 640 533 click 1; sleep 2  # ACCEPT (960, 800 on the 1920 x 1080 canvas)
xdotool mousemove --window "$w" 640 420 click 1; sleep 3  # PLAY (960, 630)
xdotool key F1; sleep 2; xdotool key F1; sleep 1
xdotool keydown w; sleep 5; xdotool keyup w; sleep 1
awk '/VmHWM/{print $2}' /proc/$p/status; kill -TERM $p; wait $p || true
SH
printf 'tap Accept\nframes 2\ntap Start\nseconds 8\n' > "$work/play.vs"

mkdir "$work/menu" "$work/play" "$work/player"
echo "menu, first launch: $(xvfb bash "$work/menu.sh" "$vorn" "$work/menu") kB (load $(load))"
echo "menu, later start:  $(xvfb bash "$work/menu.sh" "$vorn" "$work/menu") kB (load $(load))"
echo "in play:            $(xvfb /usr/bin/time -f %M "$vorn" --save-dir "$work/play" --script "$work/play.vs" \
                            --screenshot "$work/play.png" 2>&1 >/dev/null | tail -1) kB (load $(load))"
echo "as a player plays:  $(xvfb bash "$work/player.sh" "$vorn" "$work/player") kB (load $(load))"
