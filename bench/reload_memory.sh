#!/bin/sh
# The window build's resident memory after one reload of "Scene 01" and after ten, each run
# settling for 15 s (900 frames) after its last reload. Run from the repository's root:
#   xvfb-run -a -s '-screen 0 1280x720x24' bench/reload_memory.sh
# Prints the median of the last samples (kB) of each run, and each run's peak.
set -e
vorn=${VORN:-build/src/app/vorn}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
script() {  # script N: N reloads through the dead dialog's restart button, then 900 frames
  echo "frames 60"
  i=0
  while [ "$i" -lt "$1" ]; do
    echo "call Canvas/Deaddialog/Panel/Restart DeadController On_Restart"
    echo "frames 60"
    i=$((i + 1))
  done
  echo "frames 900"
}
measure() {  # measure N: samples VmRSS every 0.5 s while the run lasts
  script "$1" > "$dir/r$1.vs"
  "$vorn" --screenshot "$dir/r$1.png" --save-dir "$dir/save$1" --script "$dir/r$1.vs" > /dev/null 2>&1 &
  pid=$!
  : > "$dir/rss$1"
  while kill -0 "$pid" 2> /dev/null; do
    grep VmRSS "/proc/$pid/status" 2> /dev/null | awk '{print $2}' >> "$dir/rss$1"
    sleep 0.5
  done
  settled=$(tail -8 "$dir/rss$1" | head -7 | sort -n | sed -n 4p)
  peak=$(sort -n "$dir/rss$1" | tail -1)
  echo "reloads=$1 settled_kB=$settled peak_kB=$peak"
}
measure 1
measure 10
