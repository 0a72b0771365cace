#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Runs Windows programs under Wine, in one prefix for the whole test run.
#
#   wine.sh PREFIX --make-prefix     make a fresh prefix
#   wine.sh PREFIX --end             stop the prefix's Wine server
#   wine.sh PREFIX PROGRAM.exe ARGS  run a program, 64- or 32-bit
#
# A program whose width Wine cannot run on this machine (32-bit programs need
# wine32 and a kernel that runs 32-bit programs) is skipped: exit 77, saying why.
set -u
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine64=/usr/lib/wine/wine64
wine32=/usr/lib/wine/wine
server=/usr/lib/wine/wineserver64
[ -x "$server" ] || server=wineserver

case "$1" in
--make-prefix)
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  WINELOADER=$wine64 "$wine64" wineboot -i </dev/null 2>&1 | grep -v 'syswow64\\rundll32'
  "$server" -w
  exit 0
  ;;
--end)
  "$server" -k 2>/dev/null
  exit 0
  ;;
esac

program=$1
shift
# The machine word of the PE header: 0x14c for 32-bit, 0x8664 for 64-bit.
pe=$(od -An -tu4 -j60 -N4 "$program" | tr -d ' ')
machine=$(od -An -tx2 -j"$((pe + 4))" -N2 "$program" | tr -d ' ')
if [ "$machine" = 014c ]; then
  if [ ! -x "$wine32" ]; then
    echo "SKIPPED: 32-bit Wine (wine32) is not installed"
    exit 77
  fi
  if ! "$wine32" --version >/dev/null 2>&1; then
    echo "SKIPPED: this machine cannot run 32-bit programs, so neither can 32-bit Wine" \
      "($("$wine32" --version 2>&1 | head -n 1))"
    exit 77
  fi
  loader=$wine32
else
  loader=$wine64
fi
# The program's exit status, once the server has seen every process of the
# prefix end, so that no Wine process holds the test's output open.
WINELOADER=$loader "$loader" "$program" "$@" </dev/null
status=$?
"$server" -w
exit $status
