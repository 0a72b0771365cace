# SPDX-License-Identifier: Apache-2.0
# shellcheck shell=bash
# Sourced by the tests that run LibreOffice (after private_fonts_home.sh,
# which makes $work): they run as from a shell whose first python3 is another
# installation's, and start soffice and unopkg as users are told to, through
# scripts/office.sh: "$office_run" soffice ...
#
# The stand-in python3 runs the Python that was first before, so the tests'
# own scripts work as ever; beside it lies a standard library that
# LibreOffice's interpreter cannot start with, should it take the first
# python3 on PATH for its home.
#
#   . foreign_python.sh
foreign=$work/foreign-python
version=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
mkdir -p "$foreign/bin" "$foreign/lib/python$version"
printf '#!/bin/sh\nexec %q "$@"\n' "$(command -v python3)" >"$foreign/bin/python3"
chmod +x "$foreign/bin/python3"
echo 'raise ImportError("the standard library of another Python")' \
  >"$foreign/lib/python$version/os.py"
export PATH=$foreign/bin:$PATH

# shellcheck disable=SC2034 # used by the scripts that source this file
office_run=$(cd "$(dirname "${BASH_SOURCE[0]}")/../scripts" && pwd)/office.sh
