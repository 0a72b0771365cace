# SPDX-License-Identifier: Apache-2.0
# shellcheck shell=bash
# Sourced by the tests that run LibreOffice: makes $work (removed on exit) and
# a home of its own there, so that the office program starts with a fresh
# profile and finds no fonts installed for the user, and a font configuration
# that adds FONT_DIR (the fonts just built) to the system's.
#
#   . private_fonts_home.sh FONT_DIR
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
  <dir>$1</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf
