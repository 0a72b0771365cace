#!/usr/bin/env bash
# Builds, installs under ./install and runs the workbench.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$PWD/install"
cmake --build build -j "$(nproc)"
cmake --install build
# Until the workbench window exists: the encoders from the command line.
install/bin/lintok-encode --list
install/bin/lintok-encode --text code128 "LINTOK-1.15"
install/bin/lintok-encode --hex code128 "LINTOK-1.15"
