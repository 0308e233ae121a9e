#!/usr/bin/env bash
# The filter line's refill dialog double-tapped by a real pointer on a real X display, as a
# quick user does, on quiet cores and on cores kept busy by other work: counts what the
# simulated drum filter received for each try. The filter line's shell opened on one
# simulated drum filter ("Sim"), "Filter Control", "Water Refill", "01:05" typed, and its
# "OK" (300, 531 in the 480 x 800 window, over "Jet Pump" beneath) tapped twice, the second
# tap 150, 350 or 390 ms after the first and 0, 48 or 85 px to the right (one pointer-tool
# process for both taps). The pointer tool's "click" waits 100 ms after its release, so the
# taps are made of "mousedown" and "mouseup": the events' time stamps then lie the gap
# apart (the release with its press), and the display server and the pointer tool run
# before other work (nice), so that a gap of 390 ms stays within the platform's 400 ms. A sound try sends the refill once ($do$4 with 65 s) and nothing
# else: a jet pump run ($do$8) is a fault. Then "123" typed (no whole time) and OK tapped
# twice so, the second tap 48 or 85 px right (on "Abbrechen"): the dialog is kept (the
# refill typed into it afterwards and sent with Enter goes out once). And a deliberate tap
# on that spot 1 s after OK: it reaches "Jet Pump" ($do$8 with 30 s).
#
# usage: scripts/tapgate-refill-check.sh <build dir> [tries per case, default 10]
#                                          [busy loops, default 2] [loads, default "quiet busy"]
# The application (and on busy tries the loops) runs on two cores (taskset, where there
# is one; cores 0 and 1, or those ORVANE_CHECK_CORES names, e.g. "2,3"). Needs Xvfb and
# xdotool. Prints the counts; exits 1 when any try went wrong.
set -u
build=$(cd "${1:?usage: tapgate-refill-check.sh <build dir> [tries] [busy loops] [loads]}" && pwd) || exit 2
tries=${2:-10}
loops=${3:-2}
loads=${4:-quiet busy}
. "$(dirname "$0")/pointer-check-setup.sh"
pointerCheckStart "$build" --type 1 -- --shell quellmoor --filter Sim

okX=300
okY=531
tap() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-2}"; }
# two taps on OK, the second `$1` ms after the first and `$2` px to the right of it
okTwice() {
  nice -n -10 xdotool mousemove $okX $okY mousedown 1 mouseup 1 sleep "$(printf '0.%03d' "$1")" \
    mousemove $((okX + $2)) $okY mousedown 1 mouseup 1
}
# the actions the filter received since line `$1` of its log, one a line
actions() { tail -n +$(($1 + 1)) "$tmp/sim.log" | grep -o '\$do\$[0-9]*\\r\$pl\$[0-9]*' | sed 's/\\r/ /'; }
lines() { wc -l <"$tmp/sim.log"; }
# the refill dialog opened on the manual control, `$1` typed over its field
openRefill() {
  tap 155 609 1.5          # "Water Refill"
  xdotool key ctrl+a type "$1"
  sleep 0.5
}

tap 83 648 3               # "Filter Control"

faults=0
report() { # what, bad, of
  echo "$1: $2 of $3 tries went wrong"
  faults=$((faults + $2))
}
# `tries` double taps on OK with `$1` typed, the second tap `$2` ms later `$3` px right;
# reported as `$4`. A refused entry's kept dialog takes the refill typed into it then
# (a dialog closed by "Abbrechen" takes nothing).
doubleTaps() {
  local bad=0 before got
  for _ in $(seq 1 "$tries"); do
    openRefill "$1"
    before=$(lines)
    okTwice "$2" "$3"
    if [ "$1" != "01:05" ]; then
      sleep 1.5
      xdotool key ctrl+a type "01:05"
      xdotool key Return
    fi
    sleep 2.5
    got=$(actions "$before")
    if [ "$got" != '$do$4 $pl$65' ]; then
      bad=$((bad + 1))
      echo "  $4: $(printf '%s' "$got" | tr '\n' ',')"
    fi
  done
  report "$4" "$bad" "$tries"
}
for load in $loads; do
  [ "$load" = busy ] && startBusy "$loops"
  for gap in 150 350 390; do
    for dx in 0 48 85; do
      doubleTaps "01:05" "$gap" "$dx" "$load, OK with 01:05, second tap $gap ms later $dx px right"
    done
  done
  for gap in 150 350 390; do
    for dx in 48 85; do
      doubleTaps "123" "$gap" "$dx" "$load, OK with 123, second tap $gap ms later $dx px right (dialog kept)"
    done
  done
  bad=0
  for _ in $(seq 1 "$tries"); do
    openRefill "01:05"
    before=$(lines)
    nice -n -10 xdotool mousemove $okX $okY mousedown 1 mouseup 1 sleep 1 mousedown 1 mouseup 1
    sleep 2.5
    got=$(actions "$before")
    if ! printf '%s\n' "$got" | head -1 | grep -qF '$do$4 $pl$65' || ! printf '%s\n' "$got" | grep -qF '$do$8 $pl$30'; then
      bad=$((bad + 1))
      echo "  $load, deliberate tap: $(printf '%s' "$got" | tr '\n' ',')"
    fi
  done
  report "$load, OK, then a tap on its spot 1 s later (Jet Pump acts)" "$bad" "$tries"
  stopBusy
done
[ "$faults" -eq 0 ]
