#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Insert > Barcode... of lintok.oxt in a headless Writer, driven over UNO by
# writer_command.py with the command's remembered values. Skipped (77) as
# office_profile.sh says, and without a Python that has LibreOffice's uno.
#
#   writer_command_test.sh ENCODE OXT LIBRARY_DIR FONT_DIR
set -euo pipefail
encode=$1
here=$(cd "$(dirname "$0")" && pwd)
if ! /usr/bin/python3 -c "import uno" 2>/dev/null; then
  echo "skipped: no uno module for /usr/bin/python3 (python3-uno)"
  exit 77
fi
. "$here/office_profile.sh" "$2" "$3" "$4"

pipe=lintok-writer-$$
"$office_run" soffice "${profile[@]}" --headless --norestore --accept="pipe,name=$pipe;urp;" \
  >"$work/soffice.log" 2>&1 &
office_pid=$!
stop_office() {
  kill "$office_pid" 2>/dev/null || true
  wait "$office_pid" 2>/dev/null || true
}
trap 'stop_office; rm -rf "$work"' EXIT
status=0
/usr/bin/python3 "$here/writer_command.py" "$pipe" "$encode" "$work/soffice.log" || status=1
exit $status
