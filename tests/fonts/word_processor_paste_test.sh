#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# A Font Image paste as a word processor draws it: the rich text of a font
# string, converted to PDF by a headless word processor with only our built
# fonts added, rasterised and read back. A typical barcode of each linear
# symbology at the family's own 36 points (15 data characters, Code 128 20
# letters) must stay on one line of the page. Exits 77 (skipped) when the word
# processor or the tools are missing.
#
#   word_processor_paste_test.sh ENCODE RTF_PASTE FONT_DIR
set -euo pipefail
encode=$1 rtf_paste=$2 font_dir=$3

for tool in soffice pdftoppm pdftotext ZXingReader; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: no $tool"
    exit 77
  fi
done

# A home of its own: a fresh word processor profile, and no fonts installed
# for the user that could stand in for the ones just built.
# shellcheck source=tests/private_fonts_home.sh
. "$(dirname "$0")/../private_fonts_home.sh" "$font_dir"
# shellcheck source=tests/foreign_python.sh
. "$(dirname "$0")/../foreign_python.sh"

status=0
# symbology, data, family, points, what the reader must report: its symbology
# identifier (GS1 symbols by ]C1, so the FNC1 after the start is drawn) and the
# text, or "-" for a symbology ZXing-cpp has no reader for (MSI Plessey).
while read -r symbology data family points identifier text; do
  name=$symbology-$family
  "$encode" "$symbology" "$data" | "$rtf_paste" "$family" "$points" >"$work/$name.rtf"
  "$office_run" soffice --headless --convert-to pdf --outdir "$work" "$work/$name.rtf" >/dev/null 2>&1
  lines=$(pdftotext -bbox-layout "$work/$name.pdf" - | grep -c "<line" || true)
  if [ "$lines" != 1 ]; then
    echo "FAILED: $name is set on $lines lines"
    status=1
    continue
  fi
  if [ "$identifier" = - ]; then
    echo "ok: $name on one line"
    continue
  fi
  pdftoppm -r 300 -png -singlefile "$work/$name.pdf" "$work/$name"
  read_back=$(ZXingReader -norotate -noscale "$work/$name.png" 2>&1 || true)
  if grep -qx "Identifier: $identifier" <<<"$read_back" &&
    grep -qx "Text: *\"$text\"" <<<"$read_back"; then
    echo "ok: $name on one line reads $identifier $text"
  else
    echo "FAILED: $name should read $identifier $text, read:"
    echo "$read_back"
    status=1
  fi
done <<CASES
sscc 0123456789012345 QX128H36 36 ]C1 00301234567890123453
code39 LINTOK-2026.ABC QX39MD36 36 ]A0 LINTOK-2026.ABC
code39-mod43 LINTOK-2026.ABC QX39LD36 36 ]A0 LINTOK-2026.ABC-
itf 0123456789012345 QX25LD36 36 ]I0 0123456789012345
code93 LINTOK-2026.ABC QX93MD36 36 ]G0 LINTOK-2026.ABC
codabar A123456789012345B QXCBMD36 36 ]F0 123456789012345
clsi-codabar 1234567890120 QXCBHD36 36 ]F0 12345678901206
msi 123456789012345 QXMSIM36 36 - -
code128 abcdefghijKLMNOPQRST QX128H36 36 ]C0 abcdefghijKLMNOPQRST
CASES
exit $status
