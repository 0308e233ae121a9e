#!/usr/bin/env bash
# Lints every QML and JS file under qml/ and tests/qml/ with qmllint against the
# controller's QML modules of a build (orvane.lib, OrvaneQmlEnums in <build>/qmlmodules)
# and exits non-zero on any warning. Usage: scripts/qmllint.sh [build dir, default build/normal]
#
# Switched off, for the whole tree (README.md, "QML lint" says why):
#   --unqualified  the shell's names (mainWindow, orvaneLib) and the test runner's
#                  context properties are reached from other files by design.
# Files listed in scripts/qmllint-pending.txt (one path a line) are skipped: they still
# wait for their owners' fixes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/normal}
modules=$build/qmlmodules
if [ ! -f "$modules/orvane/lib/qmldir" ] || [ ! -f "$modules/OrvaneQmlEnums/qmldir" ]; then
  echo "qmllint.sh: no QML modules in $modules: build first" >&2
  exit 2
fi
qmllint=$(command -v qmllint6 || true)
[ -n "$qmllint" ] || qmllint=/usr/lib/qt6/bin/qmllint
[ -x "$qmllint" ] || { echo "qmllint.sh: qmllint not found" >&2; exit 2; }

pending=()
if [ -f scripts/qmllint-pending.txt ]; then
  while IFS= read -r line; do
    [ -n "$line" ] && pending+=("$line")
  done < scripts/qmllint-pending.txt
fi
files=()
while IFS= read -r f; do
  skip=0
  for p in "${pending[@]+"${pending[@]}"}"; do
    [ "$f" = "$p" ] && skip=1
  done
  [ $skip -eq 0 ] && files+=("$f")
done < <(find qml tests/qml \( -name '*.qml' -o -name '*.js' \) -type f | LC_ALL=C sort)

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$qmllint" -I "$modules" --unqualified disable "${files[@]}" >"$log" 2>&1 || status=$?
# qmllint's exit code counts warnings; a warning line fails the run all the same.
if grep -q '^Warning' "$log"; then
  status=1
fi
if [ $status -ne 0 ]; then
  grep -v '^Info' "$log" >&2 || true
  echo "qmllint: FAILED ($(grep -c '^Warning' "$log") warning(s) in ${#files[@]} files; ${#pending[@]} pending files skipped)" >&2
  exit 1
fi
echo "qmllint: ${#files[@]} files without warnings (${#pending[@]} pending files skipped)"
