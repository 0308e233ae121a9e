#!/usr/bin/env bash
# Starts the application as a user does, on a real X display (Xvfb), with three
# simulated devices in its device list, and checks that the window shows the shell with
# its first screen and that no QML warning is printed.
#
# usage: tests/shell-startup-check.sh <build dir> [screenshot.png]
# The screenshot is kept (default: <build dir>/screenshots/user_start.png).
set -u
build=$(cd "${1:?usage: shell-startup-check.sh <build dir> [screenshot.png]}" && pwd)
shot=${2:-$build/screenshots/user_start.png}
app=$build/app/orvane
sim=$build/tests/simulator/orvane-devicesim
check=$build/tests/orvane_screencheck
for f in "$app" "$sim" "$check"; do
  [ -x "$f" ] || { echo "missing $f (build the targets orvane, orvane-devicesim, orvane_screencheck)"; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvane-start.XXXXXX")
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

# Three devices on ports the system chooses.
"$sim" --port 0 --devices 3 --pin 1234 >"$tmp/sim.log" 2>&1 &
simpid=$!
for _ in $(seq 1 50); do
  [ "$(grep -c 'listening on 127.0.0.1:' "$tmp/sim.log")" -ge 3 ] && break
  sleep 0.1
done
mapfile -t ports < <(grep -o 'listening on 127.0.0.1:[0-9]*' "$tmp/sim.log" | sed 's/.*://')
[ "${#ports[@]}" -eq 3 ] || { echo "the simulator did not start"; cat "$tmp/sim.log"; exit 1; }

# The saved device list, as the application keeps it.
{
  echo "[DeviceSettingsArray]"
  for i in 1 2 3; do
    echo "$i\\deviceIsActive=1"
    echo "$i\\dyndnsAddress="
    echo "$i\\ipaddress=127.0.0.1"
    echo "$i\\name=Teich $i"
    echo "$i\\pin=1234"
    echo "$i\\portnummer=${ports[$((i - 1))]}"
    echo "$i\\saveDeviceName=false"
  done
  echo "size=3"
} >"$tmp/config/Orvane/OrvaneApp.conf"

# On the X display: the application, then a look at the screen.
export ORVANE_APP="$app" ORVANE_CHECK="$check" ORVANE_SHOT="$shot" ORVANE_TMP="$tmp"
xvfb-run -a -s "-screen 0 480x800x24" bash -c '
  "$ORVANE_APP" >"$ORVANE_TMP/app.out" 2>"$ORVANE_TMP/app.err" &
  apppid=$!
  "$ORVANE_CHECK" "$ORVANE_SHOT" 20
  rc=$?
  sleep 2
  kill "$apppid" 2>/dev/null
  wait "$apppid" 2>/dev/null
  exit $rc
'
rc=$?

# QML warnings name a QML file or the engine; the controller's own debug lines do not.
if grep -E 'qrc:/|file:///|QQmlApplicationEngine failed|QML [A-Za-z]+:|Binding loop|TypeError|ReferenceError' \
     "$tmp/app.err" "$tmp/app.out" >"$tmp/warnings"; then
  echo "QML warnings while starting:"
  cat "$tmp/warnings"
  rc=1
fi
echo "screenshot: $shot"
exit $rc
