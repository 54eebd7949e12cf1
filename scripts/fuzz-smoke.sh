#!/usr/bin/env bash
# usage: bash scripts/fuzz-smoke.sh [-DNAME=VALUE]...
#
# Builds the libFuzzer targets with clang (the settings go to CMake, e.g.
# -DVN_WERROR=ON) and runs each for a bounded time from its seed corpus (new
# inputs go to a scratch folder); exits non-zero when any target finds a
# crash, a hang, a leak or a broken promise. See docs/fuzzing.md for longer
# runs.
#
#   FUZZ_SECONDS   seconds per target (default 30)
#   FUZZ_JOBS      targets run at once (default: the number of processors)
#   FUZZ_TARGETS   space-separated target names (default: all, e.g. "claims activation")
#   BUILD_DIR      the fuzz build folder (default: build-fuzz; build-asan
#                  after scripts/test.sh --sanitize, which built them)
set -euo pipefail
. "$(dirname "$0")/lib/cli.sh"
settings=()
for a in "$@"; do
  case $a in
    -h | --help) usage; exit 0 ;;
    -D?*) settings+=("$a") ;;
    *) wrong_argument "$a" ;;
  esac
done
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-30}
jobs=${FUZZ_JOBS:-$(nproc)}

# A fresh folder is configured for the fuzz targets alone; a folder that
# holds more (the sanitizer build of scripts/test.sh --sanitize) keeps it.
[ -f "$build/CMakeCache.txt" ] || settings=(-DVN_BUILD_TESTS=OFF -DVN_BUILD_BENCH=OFF "${settings[@]}")
BUILD_DIR=$build "$root/scripts/build.sh" --target fuzz_all -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVN_FUZZ=ON "${settings[@]}"

targets=${FUZZ_TARGETS:-$(cd "$root/fuzz/corpus" && ls)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A small quarantine keeps use-after-free detection and spares the page
# faults that dominate the pattern targets with the default one.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run_one() {
  local t=$1
  mkdir -p "$work/$t" "$build/fuzz/findings"
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$build/fuzz/findings/$t-" "$work/$t" "$root/fuzz/corpus/$t" \
       >"$work/$t.log" 2>&1; then
    echo "fuzz_$t: clean for ${seconds}s ($(grep -Eo 'Done [0-9]+ runs' "$work/$t.log" || true))"
  else
    echo "fuzz_$t: FAILED"
    tail -n 40 "$work/$t.log"
    return 1
  fi
}

failed=0
running=0
pids=()
for t in $targets; do
  run_one "$t" &
  pids+=($!)
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
    running=$((running - 1))
  fi
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done

if [ "$failed" -ne 0 ]; then
  echo "fuzzing found a failure; the inputs are in $build/fuzz/findings" >&2
  exit 1
fi
