#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Installs, from Debian's packages, everything the build, the program and the
# tests use that is not on the machine yet. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-tidy libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  libfreetype-dev libfontconfig-dev fontconfig libpng-dev
  libzxing-dev zxing-cpp-tools zbar-tools libzbar-dev
  qt6-base-dev libxcb1-dev libxcb-keysyms1-dev libcups2-dev cups-daemon cups-client
  xvfb xauth x11-utils xdotool xclip imagemagick fonts-liberation python3
  fonts-ocr-b librsvg2-bin librsvg2-dev poppler-utils
  # the Debian package: made by CPack (dpkg-shlibdeps, file), then checked
  dpkg-dev file lintian appstream desktop-file-utils groff-base
)

# The batch drawing benchmark (bench/encode) times another barcode program
# beside lintok-encode: asked for with LINTOK_BENCH_TOOLS=1.
[ "${LINTOK_BENCH_TOOLS:-0}" = 1 ] && packages+=(zint)

# The tests that draw the copies as an office program does (a pasted rich
# text, the metafiles): LibreOffice without its windows, unless it is there.
command -v soffice >/dev/null 2>&1 || packages+=(libreoffice-writer-nogui libreoffice-draw-nogui)
# The office extension (office/): its type library is compiled with the SDK,
# and its test runs the spreadsheet functions in Python.
if [ ! -e /usr/lib/libreoffice/program/libsclo.so ]; then
  if command -v soffice >/dev/null 2>&1 && ! dpkg-query -W -f='${Status}' libreoffice-core-nogui 2>/dev/null \
    | grep -q 'install ok installed'; then
    packages+=(libreoffice-calc)
  else
    packages+=(libreoffice-calc-nogui)
  fi
fi
packages+=(libreoffice-script-provider-python python3-uno libreoffice-dev)

# The Windows DLLs and their tests: the cross compilers, and Wine for 64- and
# 32-bit programs (wine32 needs the i386 architecture).
packages+=(mingw-w64 wine wine64 wine32:i386)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
