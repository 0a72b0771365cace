#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the Debian package, lintok_<version>-<revision>_amd64.deb, into the
# top folder of the clone and writes its path on the standard output (all
# else goes to the standard error). Install it with
#   apt install ./lintok_<version>-<revision>_amd64.deb
#
#   scripts/package.sh [BUILD_DIR]
#
# BUILD_DIR is build-deb by default: a build, for the prefix /usr, of what the
# package holds. A build tree that exists already (scripts/test.sh passes its
# own) is packaged as it is built: it is configured for the prefix /usr for
# the while, which compiles again only the file that knows the installed
# layout, and gets its own prefix back at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >&2

dir=${1:-build-deb}
if [ -f "$dir/CMakeCache.txt" ]; then
  prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$dir/CMakeCache.txt")
  if [ "$prefix" != /usr ]; then
    trap 'cmake -S . -B "$dir" -DCMAKE_INSTALL_PREFIX="$prefix" >&2' EXIT
  fi
  cmake -S . -B "$dir" -DCMAKE_INSTALL_PREFIX=/usr >&2
else
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DLINTOK_TESTS=OFF -DLINTOK_BENCH=OFF >&2
fi
cmake --build "$dir" -j "$(nproc)" >&2
(cd "$dir" && cpack -G DEB) | tee "$dir/cpack-output.txt" >&2
package=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$dir/cpack-output.txt")
mv "$package" .
echo "$PWD/$(basename "$package")"
