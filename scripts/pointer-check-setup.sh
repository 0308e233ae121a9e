# The setting of the real-pointer scripts (tapgate-pointer-check.sh,
# tapgate-refill-check.sh), sourced by them after `set -u`: a display of its own, a fresh
# home, one simulated device saved as "Sim" (PIN 1234) and the application on it.
#
#   pointerCheckStart <build dir> <simulator options...> -- <application options...>
#
# Sets `tmp` (the work folder, $tmp/sim.log the device's log), `pin` (the taskset
# command of the application's two cores: $ORVANE_CHECK_CORES, default 0,1, where there
# is taskset) and `busy` (the pids of busy loops a script starts: stopBusy ends them);
# everything it started ends with the script. Exits 2 where a tool or a target is missing.

pids=()
busy=()
stopBusy() {
  for p in "${busy[@]+"${busy[@]}"}"; do kill "$p" 2>/dev/null; done
  busy=()
}
# `n` busy loops on the application's cores
startBusy() {
  for _ in $(seq 1 "$1"); do
    "${pin[@]+"${pin[@]}"}" bash -c 'while :; do :; done' &
    busy+=($!)
  done
}

pointerCheckStart() {
  local build=$1
  shift
  local simArgs=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do simArgs+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  pin=()
  command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ] && pin=(taskset -c "${ORVANE_CHECK_CORES:-0,1}")
  local app=$build/app/orvane
  local sim=$build/tests/simulator/orvane-devicesim
  for f in "$app" "$sim"; do
    [ -x "$f" ] || { echo "missing $f (build the targets orvane and orvane-devicesim)"; exit 2; }
  done
  for t in Xvfb xdotool; do
    command -v "$t" >/dev/null || { echo "$t is not installed"; exit 2; }
  done

  tmp=$(mktemp -d "${TMPDIR:-/tmp}/tapgate-check.XXXXXX")
  trap 'stopBusy; for p in "${pids[@]+"${pids[@]}"}"; do kill "$p" 2>/dev/null; done; rm -rf "$tmp"' EXIT

  # a display of its own; its server runs before other work (nice), so that the time
  # stamps it gives the pointer's events lie as far apart as the pointer tool made them
  local display=""
  for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "no free X display"; exit 2; }
  nice -n -10 Xvfb "$display" -screen 0 1024x900x24 >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=$display
  sleep 1

  mkdir -p "$tmp/home/Documents" "$tmp/config/Orvane" "$tmp/data" "$tmp/runtime"
  chmod 700 "$tmp/runtime"
  export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
  export XDG_DOCUMENTS_DIR="$tmp/home/Documents" XDG_RUNTIME_DIR="$tmp/runtime"
  unset QT_QPA_PLATFORM

  "$sim" --port 0 --pin 1234 --verbose "${simArgs[@]+"${simArgs[@]}"}" >"$tmp/sim.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 50); do
    grep -q 'listening on 127.0.0.1:' "$tmp/sim.log" && break
    sleep 0.1
  done
  local port
  port=$(grep -o 'listening on 127.0.0.1:[0-9]*' "$tmp/sim.log" | head -1 | sed 's/.*://')
  [ -n "$port" ] || { echo "the simulator did not start"; exit 1; }
  printf '[DeviceSettingsArray]\n1\\deviceIsActive=1\n1\\dyndnsAddress=\n1\\ipaddress=127.0.0.1\n1\\name=Sim\n1\\pin=1234\n1\\portnummer=%s\n1\\saveDeviceName=false\nsize=1\n' \
    "$port" >"$tmp/config/Orvane/OrvaneApp.conf"

  "${pin[@]+"${pin[@]}"}" "$app" "$@" >"$tmp/app.out" 2>"$tmp/app.err" &
  pids+=($!)
  sleep 6
}
