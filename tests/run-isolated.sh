#!/usr/bin/env bash
# Runs one test binary with a fresh HOME, config folder and Documents folder,
# so no test sees the user's settings or another test's files.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvane-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home/Documents" "$tmp/config" "$tmp/data" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home"
export XDG_CONFIG_HOME="$tmp/config"
export XDG_DATA_HOME="$tmp/data"
export XDG_DOCUMENTS_DIR="$tmp/home/Documents"
export XDG_RUNTIME_DIR="$tmp/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Devices in test lists may carry any address; only loopback is ever contacted.
export ORVANE_LOOPBACK_ONLY=1
# Where the machine allows it, each test process gets a network namespace of its own
# with nothing but loopback: the simulated devices of parallel tests cannot meet, and a
# port one test frees cannot be taken by another. Otherwise the test runs as it is.
if [ -z "${ORVANE_NO_NETNS:-}" ] && command -v unshare >/dev/null 2>&1 \
   && unshare -n sh -c 'ip link set lo up' >/dev/null 2>&1; then
  unshare -n sh -c 'ip link set lo up && exec "$@"' isolated "$@"
  exit $?
fi
"$@"
