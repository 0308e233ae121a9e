# Shared by the start checks (shell-startup-check.sh, quellmoor-startup-check.sh): the
# programs, a private HOME, simulated devices, the saved device list, the run on a real
# X display (Xvfb) and the check for QML warnings. Sourced, not run.

# startcheck_init <build dir> <screenshot or ""> <default screenshot name>
startcheck_init() {
  build=$(cd "$1" && pwd) || exit 2
  shot=${2:-$build/screenshots/$3}
  app=$build/app/orvane
  sim=$build/tests/simulator/orvane-devicesim
  check=$build/tests/orvane_screencheck
  for f in "$app" "$sim" "$check"; do
    [ -x "$f" ] || { echo "missing $f (build the targets orvane, orvane-devicesim, orvane_screencheck)"; exit 2; }
  done
  command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 2; }

  tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvane-start.XXXXXX")
  simpid=""
  trap startcheck_cleanup EXIT
  mkdir -p "$tmp/home/Documents" "$tmp/config/Orvane" "$tmp/data" "$tmp/runtime" "$(dirname "$shot")"
  chmod 700 "$tmp/runtime"
  export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
  export XDG_DOCUMENTS_DIR="$tmp/home/Documents" XDG_RUNTIME_DIR="$tmp/runtime"
  unset QT_QPA_PLATFORM
}

startcheck_cleanup() {
  [ -n "$simpid" ] && kill "$simpid" 2>/dev/null
  rm -rf "$tmp"
}

# startcheck_devices <count> <name prefix or names...> -- <simulator options>
# Starts <count> simulated devices on ports the system chooses and saves them in the
# device list as the application keeps it; device i is named by the i-th name given
# (or "<prefix> i" when one name is given for several devices).
startcheck_devices() {
  local count=$1; shift
  local names=()
  while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do names+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  "$sim" --port 0 --devices "$count" --pin 1234 "$@" >"$tmp/sim.log" 2>&1 &
  simpid=$!
  for _ in $(seq 1 50); do
    [ "$(grep -c 'listening on 127.0.0.1:' "$tmp/sim.log")" -ge "$count" ] && break
    sleep 0.1
  done
  mapfile -t ports < <(grep -o 'listening on 127.0.0.1:[0-9]*' "$tmp/sim.log" | sed 's/.*://')
  [ "${#ports[@]}" -eq "$count" ] || { echo "the simulator did not start"; cat "$tmp/sim.log"; exit 1; }
  {
    echo "[DeviceSettingsArray]"
    for i in $(seq 1 "$count"); do
      local name=${names[$((i - 1))]:-}
      [ "${#names[@]}" -eq 1 ] && [ "$count" -gt 1 ] && name="${names[0]} $i"
      echo "$i\\deviceIsActive=1"
      echo "$i\\dyndnsAddress="
      echo "$i\\ipaddress=127.0.0.1"
      echo "$i\\name=$name"
      echo "$i\\pin=1234"
      echo "$i\\portnummer=${ports[$((i - 1))]}"
      echo "$i\\saveDeviceName=false"
    done
    echo "size=$count"
  } >"$tmp/config/Orvane/OrvaneApp.conf"
}

# startcheck_run "<application options>" "<screen check options>"
# Runs the application on the X display and takes a look at the screen; then fails on
# any QML warning it printed (those name a QML file or the engine; the controller's
# own debug lines do not). Sets rc.
startcheck_run() {
  export ORVANE_APP="$app" ORVANE_CHECK="$check" ORVANE_SHOT="$shot" ORVANE_TMP="$tmp"
  export ORVANE_APP_ARGS="$1" ORVANE_CHECK_ARGS="$2"
  xvfb-run -a -s "-screen 0 480x800x24" bash -c '
    # shellcheck disable=SC2086
    "$ORVANE_APP" $ORVANE_APP_ARGS >"$ORVANE_TMP/app.out" 2>"$ORVANE_TMP/app.err" &
    apppid=$!
    # shellcheck disable=SC2086
    "$ORVANE_CHECK" "$ORVANE_SHOT" 20 $ORVANE_CHECK_ARGS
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
}
