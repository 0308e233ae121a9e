#!/usr/bin/env bash
# Installs what is needed, builds and runs every test twice: a normal build and a build
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# An allocation the sanitizer cannot serve returns null as it does from the C library
# (files may ask Qt's value decoder for absurd sizes; tst_fuzzfindings holds such a file).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}

# The tests talk to the device simulator on 127.0.0.1 only. Where possible they run in a
# network namespace of their own that has nothing but loopback.
isolated() {
  if command -v unshare >/dev/null 2>&1 && unshare -n true 2>/dev/null; then
    unshare -n bash -c 'ip link set lo up 2>/dev/null || true; "$@"' isolated "$@"
  else
    "$@"
  fi
}

status=0
# The suites wait on simulated devices far more than they compute: three tests at once
# per core keep the cores busy (ORVANE_TEST_JOBS sets another number).
test_jobs=${ORVANE_TEST_JOBS:-$((3 * jobs))}

# Normal build: application, tests and benchmarks. The QML tests see nothing but the URW
# base fonts (whose "Arial" is another font), so they check that the screens look the
# same whatever fonts a machine has; the font test runs once more with the machine's
# fonts (ORVANE_QML_URW_FONTS, tests/CMakeLists.txt).
cmake -S . -B build/normal -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_QML_URW_FONTS=ON
cmake --build build/normal -j"$jobs"

# Checked build (clang): AddressSanitizer and UndefinedBehaviorSanitizer on the library and
# the tests, plus the coverage instrumentation that the fuzz targets of the same build use.
# It is built while the normal suite runs, at the lowest priority: the suite mostly waits
# on simulated devices, and the build takes only the processor time the tests leave.
checked_log=build/checked-build.log
mkdir -p build
nice -n 19 env CC=clang CXX=clang++ bash -c '
  cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DORVANE_SANITIZE=ON -DORVANE_FUZZ=ON -DORVANE_BUILD_BENCH=OFF -DORVANE_BUILD_APP=OFF &&
    cmake --build build/sanitize -j"$1"' checked "$jobs" </dev/null >"$checked_log" 2>&1 &
checked_build=$!

isolated ctest --test-dir build/normal --output-on-failure -j"$test_jobs" || status=1

# Every QML and JS file passes qmllint against the controller's QML modules.
bash scripts/qmllint.sh build/normal || status=1

checked_ok=1
wait "$checked_build" || checked_ok=0
cat "$checked_log"
if [ "$checked_ok" -ne 1 ]; then
  echo "The checked build failed."
  exit 1
fi
isolated ctest --test-dir build/sanitize --output-on-failure -j"$test_jobs" || status=1

# Each fuzz target for a short, fixed time on the checked build.
FUZZ_BUILD_DIR=build/sanitize isolated bash scripts/fuzz.sh || status=1
exit $status
