#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Puts the barcode fonts where fontconfig finds them for every program of the
# session (~/.local/share/fonts/lintok) and refreshes the font cache.
#
#   scripts/install-fonts.sh [DIR]
#
# DIR holds the built .ttf files; by default the installed copies under
# ./install/share/fonts/truetype/lintok, else those of the build in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

src=${1:-}
if [ -z "$src" ]; then
  for candidate in install/share/fonts/truetype/lintok build/fonts/truetype; do
    if compgen -G "$candidate/*.ttf" >/dev/null; then
      src=$candidate
      break
    fi
  done
fi
if [ -z "$src" ] || ! compgen -G "$src/*.ttf" >/dev/null; then
  echo "install-fonts: no built fonts found${src:+ in $src}; build first" >&2
  exit 1
fi

dest=${XDG_DATA_HOME:-$HOME/.local/share}/fonts/lintok
mkdir -p "$dest"
# Replace the whole set, so that a family no longer built does not linger.
rm -f "$dest"/*.ttf
cp "$src"/*.ttf "$dest"/
fc-cache -f "$dest" >/dev/null
echo "install-fonts: $(ls "$dest"/*.ttf | wc -l) fonts in $dest"
