#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs the fuzz targets of a fuzz build (configured with -DLINTOK_FUZZ=ON, as
# the second build of scripts/test.sh) for a given time each, one after the
# other, with the options of their tests but a random seed. Each target keeps
# its corpus in BUILD/fuzz/TARGET/corpus, so that a later run goes on from
# where this one ended; its log and any crash-* or leak-* inputs are beside it.
#
# Usage: scripts/fuzz.sh BUILD SECONDS [TARGET...]    (default: every target)
set -euo pipefail
if [[ $# -lt 2 ]]; then
  sed -n '2,9s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  mapfile -t targets < <(ctest --test-dir "$build" -N -L fuzz | sed -n 's/^ *Test *#[0-9]*: //p')
fi
[[ ${#targets[@]} -gt 0 ]] || { echo "no fuzz targets in $build" >&2; exit 2; }

status=0
for target in "${targets[@]}"; do
  # The test's command line, with the time instead of the number of runs.
  mapfile -t command < <(ctest --test-dir "$build" -R "^${target}\$" --show-only=json-v1 |
    python3 -c 'import json, sys
for test in json.load(sys.stdin)["tests"]:
    for word in test["command"]:
        if not word.startswith(("-runs=", "-seed=")):
            print(word)')
  [[ ${#command[@]} -gt 0 ]] || { echo "$target: no such fuzz test in $build" >&2; exit 2; }
  dir="$build/fuzz/$target"
  mkdir -p "$dir/corpus"
  echo "$target: ${seconds}s, corpus $dir/corpus"
  if (cd "$dir" && "${command[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$dir/" corpus >"$dir/log" 2>&1); then
    result=ok
  else
    result="FAILED (see $dir/log)"
    status=1
  fi
  echo "  $(grep -E '^#[0-9]+' "$dir/log" | tail -1)"
  echo "  $result"
done
exit "$status"
