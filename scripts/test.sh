#!/usr/bin/env bash
# usage: bash scripts/test.sh [--sanitize] [-DNAME=VALUE]...
#
# Builds the whole tree (scripts/build.sh, which takes the same arguments)
# and runs every test through ctest. With --sanitize the tests are built by
# clang with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/, the fuzz targets with them, as the CI runs them. BUILD_DIR
# names another build folder; JOBS the number of compilations and tests at
# once (default: the number of processors).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$(dirname "$0")/lib/cli.sh"

build=${BUILD_DIR:-$root/build}
for a in "$@"; do
  case $a in
    -h | --help) usage; exit 0 ;;
    --sanitize) build=${BUILD_DIR:-$root/build-asan} ;;
    -D?*) ;;
    *) wrong_argument "$a" ;;
  esac
done
BUILD_DIR=$build "$root/scripts/build.sh" "$@"
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}"
