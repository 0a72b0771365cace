#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds and runs every test: the main build (warnings as errors) and the
# Debian packages, then a clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer, which also runs the fuzz targets for a fixed
# number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINTOK_WERROR=ON
cmake --build build -j "$jobs"
# The checks of .clang-tidy over our sources, from the build's compile_commands.json.
run-clang-tidy -p build -j "$jobs" -quiet \
  "$PWD/(app|bench|encoders|fonts|formats|platform|tests|workbench)/.*\.(c|cpp)\$"
scripts/with-display.sh ctest --test-dir build --output-on-failure -j "$jobs"
# The Debian packages, built as Debian builds them (its build flags, in
# build-deb), checked unpacked (not installed).
packages=$(scripts/package.sh)
tests/packaging/test_package.py "$packages"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DLINTOK_SANITIZE=address,undefined -DLINTOK_FUZZ=ON -DLINTOK_BENCH=OFF -DLINTOK_GUI=OFF \
  -DLINTOK_WINDOWS=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 scripts/with-display.sh \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
