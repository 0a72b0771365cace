#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the Debian packages into packages/ at the top of the clone (emptied
# first) and writes that folder's path on the standard output (all else goes
# to the standard error):
#   lintok             the workbench and lintok-encode
#   lib*<soversion>    each shared library, named after its SONAME
#   liblintok-dev      headers, links, pkg-config file, CMake package
#   fonts-lintok       the barcode fonts and their fontconfig alias
#   libreoffice-lintok the LibreOffice extension, for every user
# A desktop user installs the program with the fonts and libraries:
#   sudo apt install ./packages/lintok_*.deb ./packages/fonts-lintok_*.deb ./packages/lib*[0-9]_*_amd64.deb
#
#   scripts/package.sh [BUILD_DIR]
#
# BUILD_DIR is build-deb by default: a build, for the prefix /usr and with
# Debian's build flags (dpkg-buildflags: the hardening), of what the packages
# hold. A build tree that exists already is configured for the prefix /usr and
# those flags, and gets its own prefix back at the end.
#
# Each package is one install component of the build (packaging/CMakeLists.txt
# writes their control data into BUILD_DIR/packaging/debian), put together as
# debhelper would: stripped, dependencies from dpkg-shlibdeps, a shlibs and a
# symbols file (dpkg-gensymbols) and the ldconfig trigger for each library.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >&2

dir=${1:-build-deb}
top=$PWD
work=
restore_prefix=
finish() {
  cd "$top"
  [ -z "$work" ] || rm -rf "$work"
  [ -z "$restore_prefix" ] || cmake -S . -B "$dir" -DCMAKE_INSTALL_PREFIX="$restore_prefix" >&2
}
trap finish EXIT
flags() { echo "$(dpkg-buildflags --get "$1") $(dpkg-buildflags --get CPPFLAGS)"; }
configure=(-DCMAKE_INSTALL_PREFIX=/usr
  "-DCMAKE_C_FLAGS=$(flags CFLAGS)" "-DCMAKE_CXX_FLAGS=$(flags CXXFLAGS)"
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
  "-DCMAKE_SHARED_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")
if [ -f "$dir/CMakeCache.txt" ]; then
  prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$dir/CMakeCache.txt")
  [ "$prefix" = /usr ] || restore_prefix=$prefix
  cmake -S . -B "$dir" "${configure[@]}" >&2
else
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" \
    -DLINTOK_TESTS=OFF -DLINTOK_BENCH=OFF -DLINTOK_WINDOWS=OFF >&2
fi
cmake --build "$dir" -j "$(nproc)" >&2

out=$top/packages
work=$(mktemp -d)
mkdir -p "$out"
rm -f "$out"/*.deb
# dpkg-gencontrol and dpkg-shlibdeps work in a folder holding debian/.
cp -r "$dir/packaging/debian" "$work/debian"
cd "$work"
packages=$(sed -n 's/^Package: //p' debian/control)
version=$(dpkg-parsechangelog -S Version)

for package in $packages; do
  (cd "$top" && DESTDIR=$work/$package cmake --install "$dir" --component "$package" --strip) >&2
  mkdir -p "$package/DEBIAN"
done

# The libraries: their shlibs, symbols and trigger first, so that the
# packages using them depend on them.
libraries=()
for package in $packages; do
  files=$(cd "$package" && find . -type f -name 'lib*.so.*' -printf '%P\n')
  [ -n "$files" ] || continue
  libraries+=("-S$work/$package")
  for file in $files; do
    chmod 0644 "$package/$file"
    soname=$(objdump -p "$package/$file" | sed -n 's/^ *SONAME *//p')
    echo "${soname%.so.*} ${soname##*.so.} $package (>= ${version%-*})" >> "$package/DEBIAN/shlibs"
  done
  dpkg-gensymbols -q -p"$package" -P"$package" -v"${version%-*}" -c1 >&2
  sed -i '1a * Build-Depends-Package: liblintok-dev' "$package/DEBIAN/symbols"
  echo "activate-noawait ldconfig" > "$package/DEBIAN/triggers"
done

for package in $packages; do
  elves=$(find "$package" -type f ! -path '*/DEBIAN/*' -exec file {} + |
    sed -n 's/^\(.*\): *ELF .*/\1/p')
  : > "debian/$package.substvars"
  if [ -n "$elves" ]; then
    dpkg-shlibdeps -T"debian/$package.substvars" "${libraries[@]}" -x"$package" $elves >&2
  fi
  (cd "$package" && find . -type f ! -path './DEBIAN/*' -printf '%P\0' | LC_ALL=C sort -z |
    xargs -0r md5sum) > "$package/DEBIAN/md5sums"
  dpkg-gencontrol -p"$package" -P"$package" -T"debian/$package.substvars" -Vmisc:Depends= >&2
  find "$package" -type d -exec chmod 0755 {} +
  dpkg-deb --root-owner-group -Zxz --build "$package" "$out" >&2
done
echo "$out"
