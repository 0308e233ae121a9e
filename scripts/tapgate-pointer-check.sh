#!/usr/bin/env bash
# The timer picker's "Speichern" double-tapped by a real pointer on a real X display, as a
# quick user does, while other work keeps the cores busy: counts what the simulated
# device received for each try. The default shell, one simulated multi-purpose device
# ("Sim"), its output 5 (a timed light) switched to the timer table; entry 0 opened in
# the time pickers and "Speichern" double-tapped on its left part (40, 695 in the
# 480 x 800 window, over the bin of entry 8 beneath), the second tap 150 ms later 12 or
# 24 px to the right (one pointer-tool process for both taps). A sound try sends entry
# 0's write only ($wrmm$010c...); a second write or the deletion of entry 8
# ($wrmm$0114...) is a fault.
#
# usage: scripts/tapgate-pointer-check.sh <build dir> [tries per offset, default 20]
#                                          [busy loops, default 6]
# The application and the busy loops share two cores (taskset, where there is one): the
# application's cores kept busy by other work. Needs Xvfb and xdotool. Prints the
# counts; exits 1 when any try sent more than the entry's write.
set -u
build=$(cd "${1:?usage: tapgate-pointer-check.sh <build dir> [tries] [busy loops]}" && pwd) || exit 2
tries=${2:-20}
loops=${3:-6}
pin=()
command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ] && pin=(taskset -c 0,1)
app=$build/app/orvane
sim=$build/tests/simulator/orvane-devicesim
for f in "$app" "$sim"; do
  [ -x "$f" ] || { echo "missing $f (build the targets orvane and orvane-devicesim)"; exit 2; }
done
for t in Xvfb xdotool; do
  command -v "$t" >/dev/null || { echo "$t is not installed"; exit 2; }
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tapgate-check.XXXXXX")
pids=()
busy=()
cleanup() {
  for p in "${busy[@]+"${busy[@]}"}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]+"${pids[@]}"}"; do kill "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# a display of its own
display=""
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 2; }
Xvfb "$display" -screen 0 1024x900x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
sleep 1

mkdir -p "$tmp/home/Documents" "$tmp/config/Orvane" "$tmp/data" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
export XDG_DOCUMENTS_DIR="$tmp/home/Documents" XDG_RUNTIME_DIR="$tmp/runtime"
unset QT_QPA_PLATFORM

"$sim" --port 0 --pin 1234 --verbose >"$tmp/sim.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do
  grep -q 'listening on 127.0.0.1:' "$tmp/sim.log" && break
  sleep 0.1
done
port=$(grep -o 'listening on 127.0.0.1:[0-9]*' "$tmp/sim.log" | head -1 | sed 's/.*://')
[ -n "$port" ] || { echo "the simulator did not start"; exit 1; }
printf '[DeviceSettingsArray]\n1\\deviceIsActive=1\n1\\dyndnsAddress=\n1\\ipaddress=127.0.0.1\n1\\name=Sim\n1\\pin=1234\n1\\portnummer=%s\n1\\saveDeviceName=false\nsize=1\n' \
  "$port" >"$tmp/config/Orvane/OrvaneApp.conf"

"${pin[@]+"${pin[@]}"}" "$app" >"$tmp/app.out" 2>"$tmp/app.err" &
pids+=($!)
sleep 6

tap() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-2}"; }
wheel() { xdotool mousemove 240 450 click --repeat "$1" --delay 50 5; sleep 1.5; }
writes() { grep -c '\$wrmm\$' "$tmp/sim.log"; }

# the device, its output 5 ("Licht"), the timer table as its time control's mode
tap 200 105 4
wheel 10
tap 200 332 3
wheel 10
tap 200 384 2.5          # "Modus Zeitregelung"
tap 200 151 0.7          # "Zeitschaltuhr"
tap 120 700 3            # "Speichern"
wheel 3
tap 200 384 3            # "Zeige Timer Table", left again before each try

for _ in $(seq 1 "$loops"); do
  "${pin[@]+"${pin[@]}"}" bash -c 'while :; do :; done' &
  busy+=($!)
done

faults=0
for dx in 12 24; do
  bad=0
  for _ in $(seq 1 "$tries"); do
    # the table opened again: back, "Zeige Timer Table", entry 0 in the time pickers
    tap 34 34 3
    xdotool mousemove 240 450 click --repeat 30 --delay 30 5
    sleep 1.5
    tap 200 384 3
    tap 250 162 1
    before=$(writes)
    xdotool mousemove 40 695 click 1 sleep 0.15 mousemove $((40 + dx)) 695 click 1
    sleep 2.5
    got=$(sed -n '/\$wrmm\$/p' "$tmp/sim.log" | tail -n +$((before + 1)))
    if [ "$(printf '%s\n' "$got" | grep -c '\$wrmm\$')" -ne 1 ] || ! printf '%s\n' "$got" | grep -q '\$wrmm\$010c'; then
      bad=$((bad + 1))
      printf 'second tap %s px right: %s\n' "$dx" "$(printf '%s' "$got" | sed 's/^[0-9]*: //' | tr '\n' ' ')"
    fi
  done
  echo "second tap $dx px right: $bad of $tries tries sent more than the entry's write"
  faults=$((faults + bad))
done
[ "$faults" -eq 0 ]
