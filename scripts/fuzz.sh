#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short, fixed time.
# FUZZ_SECONDS sets the time per target (default 15); a longer local run:
#   FUZZ_SECONDS=600 bash scripts/fuzz.sh
# FUZZ_BUILD_DIR chooses the build folder (default build/fuzz), FUZZ_JOBS the
# number of build jobs and of targets run at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-15}
build=${FUZZ_BUILD_DIR:-build/fuzz}
jobs=${FUZZ_JOBS:-$(nproc)}
if ! ls fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  echo "fuzz: no targets"
  exit 0
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DORVANE_FUZZ=ON -DORVANE_BUILD_APP=OFF -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF
fi
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
status=0
pids=()
names=()
for src in fuzz/fuzz_*.cpp; do
  name=$(basename "$src" .cpp)
  seeds="fuzz/corpus/${name#fuzz_}"
  work="$build/corpus/$name"
  mkdir -p "$work"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/ 2>/dev/null || true
  ( cd "$build" && "./fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="$PWD/fuzz-$name-" "corpus/$name" > "fuzz-$name.log" 2>&1 ) &
  pids+=($!)
  names+=("$name")
  # keep at most $jobs runs at once
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: ok"
  else
    echo "fuzz ${names[$i]}: FAILED"; tail -40 "$build/fuzz-${names[$i]}.log"; status=1
  fi
done
exit $status
