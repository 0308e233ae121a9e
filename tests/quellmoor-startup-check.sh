#!/usr/bin/env bash
# Starts the filter line's shell as a user does (README: "--shell quellmoor", here with
# "--filter" naming the saved filter to open), on a real X display (Xvfb), with one
# simulated drum filter in its device list, and checks that the window shows the
# filter's status screen and that no QML warning is printed.
#
# usage: tests/quellmoor-startup-check.sh <build dir> [screenshot.png]
# The screenshot is kept (default: <build dir>/screenshots/user_start_quellmoor.png).
set -u
. "$(dirname "${BASH_SOURCE[0]}")/startcheck-common.sh"
startcheck_init "${1:?usage: quellmoor-startup-check.sh <build dir> [screenshot.png]}" "${2:-}" user_start_quellmoor.png

# One drum filter.
startcheck_devices 1 "Teichfilter" -- --type 1
startcheck_run "--shell quellmoor --filter Teichfilter" "quellmoor"
if grep -q 'start filter not in the device list' "$tmp/app.err" "$tmp/app.out"; then
  echo "the saved filter was not opened"
  rc=1
fi
echo "screenshot: $shot"
exit $rc
