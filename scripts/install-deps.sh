#!/usr/bin/env bash
# Installs, by Debian package name, everything the game, its tests and benchmarks need.
# Skips apt entirely when every package is already there.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config git
      libsdl2-dev libsdl2-mixer-dev libbullet-dev libglm-dev libsqlite3-dev libimgui-dev
      libstb-dev libepoxy-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
      fonts-dejavu-core xvfb xauth libgl1-mesa-dri libegl1 libgles-dev xdotool
      clang libclang-rt-dev)  # clang and its libFuzzer, for scripts/fuzz.sh
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
