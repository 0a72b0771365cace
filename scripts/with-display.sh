#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs a command with an X display: the session's own, or a private Xvfb.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
# -noreset: the tests connect and leave in parallel; a server that starts over
# when its last client leaves drops the clients connecting at that moment.
exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24 -dpi 96" "$@"
