#!/usr/bin/env bash
# Fetches what the phone build compiles from source, at the versions the desktop build uses
# (Debian 12's), into android/third_party (or the folder given as $1), plus the fonts the game
# draws with. Each piece is fetched once; delete its folder to fetch it again.
#
#   SDL 2.26.5, SDL_mixer 2.6.2, Bullet 3.24, GLM 0.9.9.8, nlohmann-json 3.11.2, Dear ImGui 1.86
#   and stb 8b5f1f3 from their GitHub repositories; SQLite 3.40.1 from sqlite.org; DejaVu Sans
#   from the system (fonts-dejavu-core) when it is there, else from the DejaVu 2.37 release.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dest="${1:-$here/third_party}"
mkdir -p "$dest"
cd "$dest"

# name repository tag
clone() {
  if [ -d "$1" ]; then return; fi
  echo "fetching $1 ($3)"
  git clone --quiet --depth 1 --branch "$3" "$2" "$1"
}

clone SDL https://github.com/libsdl-org/SDL.git release-2.26.5
clone SDL_mixer https://github.com/libsdl-org/SDL_mixer.git release-2.6.2
clone bullet3 https://github.com/bulletphysics/bullet3.git 3.24
clone glm https://github.com/g-truc/glm.git 0.9.9.8
clone json https://github.com/nlohmann/json.git v3.11.2
clone imgui https://github.com/ocornut/imgui.git v1.86

# stb has no releases: the commit Debian 12 packages.
if [ ! -d stb ]; then
  echo "fetching stb (8b5f1f3)"
  git clone --quiet https://github.com/nothings/stb.git stb
  git -C stb checkout --quiet 8b5f1f3
fi

if [ ! -d sqlite ]; then
  echo "fetching sqlite (3.40.1)"
  curl -fsSL -o sqlite.zip https://www.sqlite.org/2022/sqlite-amalgamation-3400100.zip
  unzip -q sqlite.zip
  mv sqlite-amalgamation-3400100 sqlite
  rm sqlite.zip
fi

# The fonts the game draws its text with, packed as the APK's assets/fonts.
fonts=(DejaVuSans.ttf DejaVuSans-Bold.ttf)
mkdir -p assets/fonts
system=/usr/share/fonts/truetype/dejavu
release=dejavu-fonts-ttf-2.37
for font in "${fonts[@]}"; do
  if [ -f "assets/fonts/$font" ]; then continue; fi
  if [ -f "$system/$font" ]; then
    cp "$system/$font" assets/fonts/
    continue
  fi
  if [ ! -d "$release" ]; then
    echo "fetching the DejaVu fonts (2.37)"
    curl -fsSL -o dejavu.tar.bz2 \
      "https://github.com/dejavu-fonts/dejavu-fonts/releases/download/version_2_37/$release.tar.bz2"
    tar -xjf dejavu.tar.bz2 "$release/ttf"
    rm dejavu.tar.bz2
  fi
  cp "$release/ttf/$font" assets/fonts/
done
rm -rf "$release"
echo "third-party sources are in $dest"
