#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs a command with an X display: the session's own, or a private Xvfb.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$@"
