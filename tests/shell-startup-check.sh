#!/usr/bin/env bash
# Starts the application as a user does, on a real X display (Xvfb), with three
# simulated devices in its device list, and checks that the window shows the shell with
# its first screen and that no QML warning is printed.
#
# usage: tests/shell-startup-check.sh <build dir> [screenshot.png]
# The screenshot is kept (default: <build dir>/screenshots/user_start.png).
set -u
. "$(dirname "${BASH_SOURCE[0]}")/startcheck-common.sh"
startcheck_init "${1:?usage: shell-startup-check.sh <build dir> [screenshot.png]}" "${2:-}" user_start.png

startcheck_devices 3 "Teich"
startcheck_run "" ""
echo "screenshot: $shot"
exit $rc
