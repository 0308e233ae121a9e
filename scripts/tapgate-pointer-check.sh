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
. "$(dirname "$0")/pointer-check-setup.sh"
pointerCheckStart "$build" --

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

startBusy "$loops"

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
