#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The spreadsheet functions of lintok.oxt in a headless LibreOffice: the
# extension is added to a private profile, a spreadsheet made here is
# recalculated and saved as text (every cell against lintok-encode, byte for
# byte, and the refusals) and printed to PDF with the barcodes in our built
# fonts, rasterised and read back. Skipped (77) as office_profile.sh says.
#
#   calc_functions_test.sh ENCODE OXT LIBRARY_DIR FONT_DIR
set -euo pipefail
encode=$1 oxt=$2 library_dir=$3 font_dir=$4
here=$(cd "$(dirname "$0")" && pwd)

for tool in pdftoppm ZXingReader; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: no $tool"
    exit 77
  fi
done
. "$here/office_profile.sh" "$oxt" "$library_dir" "$font_dir"

python3 "$here/calc_sheet.py" make "$work/barcodes.fods" "$work/typed.txt"
# in_office [--infilter=...] OUTPUT_FILTER FILE: converts FILE into $work
in_office() {
  "$office_run" soffice "${profile[@]}" --headless --norestore "${@:1:$#-2}" --convert-to "${@: -2:1}" \
    --outdir "$work" "${@: -1}" >/dev/null 2>&1
}
tab_text='Text - txt - csv (StarCalc):9,34,76'
in_office "csv:$tab_text" "$work/barcodes.fods"
in_office pdf "$work/barcodes.fods"
# Read as text in UTF-8 with formulas evaluated (the 13th option).
in_office "--infilter=$tab_text,1,,1033,false,false,false,false,false,-1,true" \
  "csv:$tab_text" "$work/typed.txt"
status=0
python3 "$here/calc_sheet.py" values "$encode" "$work/barcodes.csv" "$work/typed.csv" || status=1
pdftoppm -r 200 -gray -singlefile "$work/barcodes.pdf" "$work/barcodes"
python3 "$here/calc_sheet.py" scan "$work/barcodes.pgm" || status=1
# An office that finds no encoder libraries (unless this machine has them
# installed where the extension always looks).
installed=$({ /sbin/ldconfig -p 2>/dev/null || true; } | grep -c libQXBCA_32 || true)
for file in /usr/local/lib/libQXBCA_32.so.1 /usr/local/lib/*/libQXBCA_32.so.1 \
  "$HOME/.local/lib/libQXBCA_32.so.1" "$HOME"/.local/lib/*/libQXBCA_32.so.1; do
  [ ! -e "$file" ] || installed=1
done
if [ "$installed" != 0 ]; then
  echo "skipped: the encoder libraries are installed, so they are never missing"
else
  python3 "$here/calc_sheet.py" missing "$work/missing.fods"
  LINTOK_LIBRARY_DIR=$work/no-libraries in_office "csv:$tab_text" "$work/missing.fods"
  python3 "$here/calc_sheet.py" missing-values "$work/missing.csv" || status=1
fi
exit $status
