#!/usr/bin/env bash
# The application whose shell cannot be loaded ends with a message and a non-zero exit
# code instead of running on without a window. The load is broken from outside: an
# import path whose "Qt.labs.settings" module names a plugin that does not exist, so
# the shell's import of that module fails.
#
# usage: tests/app-load-failure-check.sh <build dir>   (run through tests/run-isolated.sh)
set -u
build=$(cd "${1:?usage: app-load-failure-check.sh <build dir>}" && pwd)
app=$build/app/orvane
[ -x "$app" ] || { echo "missing $app"; exit 2; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvane-loadfail.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/imports/QtQuick/Controls"
printf 'module QtQuick.Controls\nApplicationWindow 6.0 ApplicationWindow.qml\n' \
  > "$tmp/imports/QtQuick/Controls/qmldir"
printf 'import QtQuick\nItem { this is no QML\n' > "$tmp/imports/QtQuick/Controls/ApplicationWindow.qml"
export QT_QPA_PLATFORM=offscreen
QML_IMPORT_PATH="$tmp/imports" timeout 60 "$app" > "$tmp/out.txt" 2>&1
rc=$?
if [ $rc -eq 124 ]; then
  echo "FAIL: the application ran on without its shell"
  exit 1
fi
if [ $rc -eq 0 ]; then
  echo "FAIL: the application ended with exit code 0"
  cat "$tmp/out.txt"
  exit 1
fi
if ! grep -q 'could not be loaded' "$tmp/out.txt"; then
  echo "FAIL: no message (exit code $rc)"
  cat "$tmp/out.txt"
  exit 1
fi
echo "PASS: exit code $rc with the message"
