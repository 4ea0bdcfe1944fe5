#!/usr/bin/env bash
# Installs, by Debian package name, everything the game, its tests and benchmarks need, then
# checks the files the build takes from packages. Skips apt entirely when all is there already.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config git
      libsdl2-dev libsdl2-mixer-dev libbullet-dev libglm-dev libsqlite3-dev libimgui-dev
      libstb-dev libepoxy-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
      fonts-dejavu-core xvfb xauth libgl1-mesa-dri libegl1 libgles-dev xdotool
      imagemagick libx11-6  # the window played from outside: pictures of it, its close request
      python3 openjdk-17-jdk-headless lld
      clang libclang-rt-dev)  # clang and its libFuzzer, for scripts/fuzz.sh
# The Dear ImGui backends are compiled from the sources in the package's documentation folder,
# which slim images (Docker's Debian among them) leave out when they install a package.
imgui_backends=/usr/share/doc/libimgui-dev/examples/backends
imgui_files=("$imgui_backends/imgui_impl_sdl.cpp" "$imgui_backends/imgui_impl_opengl3.cpp")

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
apt_install() {
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$@"
}

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps.sh: installing ${missing[*]}"
  apt_install "${missing[@]}"
fi

imgui_ok() { for f in "${imgui_files[@]}"; do [ -f "$f" ] || return 1; done; }
if ! imgui_ok; then
  echo "install-deps.sh: the Dear ImGui backend sources are missing from $imgui_backends;" \
       "reinstalling libimgui-dev with its documentation folder"
  apt_install --reinstall -o "DPkg::Options::=--path-include=/usr/share/doc/libimgui-dev/*" libimgui-dev
  if ! imgui_ok; then
    echo "install-deps.sh: still no ${imgui_files[*]}: this system's dpkg leaves documentation" \
         "out (see /etc/dpkg/dpkg.cfg.d/); allow /usr/share/doc/libimgui-dev/* there and run this again" >&2
    exit 1
  fi
fi
