#!/usr/bin/env bash
# Starts the filter line's shell as a user does (README: "--shell quellmoor", here with
# "--filter" naming the saved filter to open), on a real X display (Xvfb), with one
# simulated drum filter in its device list, and checks that the window shows the
# filter's status screen and that no QML warning is printed.
#
# usage: tests/quellmoor-startup-check.sh <build dir> [screenshot.png]
# The screenshot is kept (default: <build dir>/screenshots/user_start_quellmoor.png).
set -u
build=$(cd "${1:?usage: quellmoor-startup-check.sh <build dir> [screenshot.png]}" && pwd)
shot=${2:-$build/screenshots/user_start_quellmoor.png}
app=$build/app/orvane
sim=$build/tests/simulator/orvane-devicesim
check=$build/tests/orvane_screencheck
for f in "$app" "$sim" "$check"; do
  [ -x "$f" ] || { echo "missing $f (build the targets orvane, orvane-devicesim, orvane_screencheck)"; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvane-qstart.XXXXXX")
simpid=""
cleanup() {
  [ -n "$simpid" ] && kill "$simpid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/home/Documents" "$tmp/config/Orvane" "$tmp/data" "$tmp/runtime" "$(dirname "$shot")"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
export XDG_DOCUMENTS_DIR="$tmp/home/Documents" XDG_RUNTIME_DIR="$tmp/runtime"
unset QT_QPA_PLATFORM

# One drum filter on a port the system chooses.
"$sim" --port 0 --devices 1 --type 1 --pin 1234 >"$tmp/sim.log" 2>&1 &
simpid=$!
for _ in $(seq 1 50); do
  grep -q 'listening on 127.0.0.1:' "$tmp/sim.log" && break
  sleep 0.1
done
port=$(grep -o 'listening on 127.0.0.1:[0-9]*' "$tmp/sim.log" | head -n 1 | sed 's/.*://')
[ -n "$port" ] || { echo "the simulator did not start"; cat "$tmp/sim.log"; exit 1; }

# The saved device list, as the application keeps it.
{
  echo "[DeviceSettingsArray]"
  echo "1\\deviceIsActive=1"
  echo "1\\dyndnsAddress="
  echo "1\\ipaddress=127.0.0.1"
  echo "1\\name=Teichfilter"
  echo "1\\pin=1234"
  echo "1\\portnummer=$port"
  echo "1\\saveDeviceName=false"
  echo "size=1"
} >"$tmp/config/Orvane/OrvaneApp.conf"

export ORVANE_APP="$app" ORVANE_CHECK="$check" ORVANE_SHOT="$shot" ORVANE_TMP="$tmp"
xvfb-run -a -s "-screen 0 480x800x24" bash -c '
  "$ORVANE_APP" --shell quellmoor --filter Teichfilter >"$ORVANE_TMP/app.out" 2>"$ORVANE_TMP/app.err" &
  apppid=$!
  "$ORVANE_CHECK" "$ORVANE_SHOT" 20 quellmoor
  rc=$?
  sleep 2
  kill "$apppid" 2>/dev/null
  wait "$apppid" 2>/dev/null
  exit $rc
'
rc=$?

if grep -E 'qrc:/|file:///|QQmlApplicationEngine failed|QML [A-Za-z]+:|Binding loop|TypeError|ReferenceError' \
     "$tmp/app.err" "$tmp/app.out" >"$tmp/warnings"; then
  echo "QML warnings while starting:"
  cat "$tmp/warnings"
  rc=1
fi
if grep -q 'start filter not in the device list' "$tmp/app.err" "$tmp/app.out"; then
  echo "the saved filter was not opened"
  rc=1
fi
echo "screenshot: $shot"
exit $rc
