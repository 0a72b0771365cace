# SPDX-License-Identifier: Apache-2.0
# shellcheck shell=bash
# Sourced by the office tests: skips (exit 77) without LibreOffice, its
# spreadsheet or its Python scripting; otherwise makes $work, a home and a
# font configuration of their own (only our built fonts added to the
# system's), another Python first on PATH (foreign_python.sh), and adds the
# extension to a private profile, whose options soffice then takes from
# "${profile[@]}".
#
#   . office_profile.sh OXT LIBRARY_DIR FONT_DIR
oxt=$1 library_dir=$2 font_dir=$3

for tool in soffice unopkg python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: no $tool"
    exit 77
  fi
done
office=$(dirname "$(readlink -f "$(command -v soffice)")")
for part in libsclo.so pythonloader.py; do
  if [ ! -e "$office/$part" ]; then
    echo "skipped: LibreOffice has no $part (libreoffice-calc-nogui, libreoffice-script-provider-python)"
    exit 77
  fi
done

# shellcheck source=tests/private_fonts_home.sh
. "$(dirname "${BASH_SOURCE[0]}")/../private_fonts_home.sh" "$font_dir"
# shellcheck source=tests/foreign_python.sh
. "$(dirname "${BASH_SOURCE[0]}")/../foreign_python.sh"
export LINTOK_LIBRARY_DIR=$library_dir

# unopkg refuses to add for the user as root: there the extension goes into a
# shared folder of this test's own instead.
profile=("-env:UserInstallation=file://$work/profile"
  "-env:UNO_SHARED_PACKAGES_CACHE=file://$work/shared")
scope=()
[ "$(id -u)" -ne 0 ] || scope=(--shared)
if ! "$office_run" unopkg add "${scope[@]}" "${profile[@]}" "$oxt" >"$work/unopkg.log" 2>&1; then
  echo "FAILED: unopkg add $oxt"
  cat "$work/unopkg.log"
  exit 1
fi
