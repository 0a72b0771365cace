#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs a LibreOffice program (soffice, unopkg) with LibreOffice's own Python,
# whatever Python the calling shell puts first:
#
#   scripts/office.sh soffice --headless --convert-to pdf letter.odt
#   scripts/office.sh unopkg add build/lintok.oxt
#
# The interpreter LibreOffice embeds takes its standard library from the first
# python3 on PATH (and from PYTHONHOME and PYTHONPATH). Where that is another
# installation (a pyenv version's folder, a virtual environment, conda), the
# office loads that Python's modules into its own and aborts (std::bad_alloc)
# at the first Python it runs. The system's Python is the one LibreOffice is
# built with.
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 soffice|unopkg [ARGUMENTS...]" >&2
  exit 2
fi
unset PYTHONHOME PYTHONPATH
PATH=/usr/bin:$PATH exec "$@"
