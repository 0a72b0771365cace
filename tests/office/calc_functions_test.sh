#!/usr/bin/env bash
# The spreadsheet functions of lintok.oxt in a headless LibreOffice: the
# extension is added to a private profile, a spreadsheet made here is
# recalculated and saved as text (every cell against lintok-encode, byte for
# byte, and the refusals) and printed to PDF with the barcodes in our built
# fonts, rasterised and read back. Exits 77 (skipped) when LibreOffice, its
# spreadsheet or Python scripting, or the tools are missing.
#
#   calc_functions_test.sh ENCODE OXT LIBRARY_DIR FONT_DIR
set -euo pipefail
encode=$1 oxt=$2 library_dir=$3 font_dir=$4
here=$(cd "$(dirname "$0")" && pwd)

for tool in soffice unopkg pdftoppm ZXingReader python3; do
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

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config \
  XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$font_dir</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf LINTOK_LIBRARY_DIR=$library_dir

# A profile of its own. unopkg refuses to add for the user as root: there the
# extension goes into a shared folder of this test's own instead.
profile=(-env:UserInstallation=file://$work/profile
  -env:UNO_SHARED_PACKAGES_CACHE=file://$work/shared)
scope=()
[ "$(id -u)" -ne 0 ] || scope=(--shared)
if ! unopkg add "${scope[@]}" "${profile[@]}" "$oxt" >"$work/unopkg.log" 2>&1; then
  echo "FAILED: unopkg add $oxt"
  cat "$work/unopkg.log"
  exit 1
fi

python3 "$here/calc_sheet.py" make "$work/barcodes.fods" "$work/typed.txt"
# office [--infilter=...] OUTPUT_FILTER FILE: converts into $work
office() {
  soffice "${profile[@]}" --headless --norestore "${@:1:$#-2}" --convert-to "${@: -2:1}" \
    --outdir "$work" "${@: -1}" >/dev/null 2>&1
}
tab_text='Text - txt - csv (StarCalc):9,34,76'
office "csv:$tab_text" "$work/barcodes.fods"
office pdf "$work/barcodes.fods"
# Read as text in UTF-8 with formulas evaluated (the 13th option).
office "--infilter=$tab_text,1,,1033,false,false,false,false,false,-1,true" \
  "csv:$tab_text" "$work/typed.txt"
status=0
python3 "$here/calc_sheet.py" values "$encode" "$work/barcodes.csv" "$work/typed.csv" || status=1
pdftoppm -r 200 -gray -singlefile "$work/barcodes.pdf" "$work/barcodes"
python3 "$here/calc_sheet.py" scan "$work/barcodes.pgm" || status=1
exit $status
