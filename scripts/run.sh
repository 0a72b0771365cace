#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds, installs under ./install, installs the barcode fonts for the user
# and starts the workbench. Without a display it starts it under a private
# Xvfb, and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$PWD/install"
cmake --build build -j "$(nproc)"
cmake --install build
scripts/install-fonts.sh install/share/fonts/truetype/lintok
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec install/bin/lintok
fi
echo "run: no display (DISPLAY is unset or unreachable): starting lintok under a private" \
  "Xvfb, where it runs unseen until you close it (Ctrl-C)" >&2
exec scripts/with-display.sh install/bin/lintok
