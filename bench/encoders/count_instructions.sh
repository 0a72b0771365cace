#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Instructions per call of every encoder case and of its floor, from callgrind.
# usage: count_instructions.sh BUILD_DIR [CALLS]
set -euo pipefail
build=${1:-build}
calls=${2:-2000}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.%p" \
  "$build/bin/encoder_instruction_count" "$calls" >/dev/null 2>&1
# Each dump names its case in a "desc: Trigger: Client Request: NAME" line and
# carries a "summary:" (or "totals:") line with the instruction count.
for f in $(ls "$out"/cg.* | sort -V); do
  name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")
  total=$(sed -n 's/^summary: //p;s/^totals: //p' "$f" | head -n 1)
  [ -n "$name" ] && echo "$name $total"
done | awk -v calls="$calls" '
  { per = $2 / calls }
  $1 ~ /\/floor$/ { base = substr($1, 1, length($1) - 6);
                    printf "%-28s %8.0f  floor %6.0f  ratio %4.1f\n", base, enc[base], per, enc[base] / per; next }
  { enc[$1] = per }'
