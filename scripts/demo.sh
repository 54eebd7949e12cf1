#!/usr/bin/env bash
# The main job: builds the kernel and shows it at work.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
BUILD_DIR=$build "$root/scripts/build.sh" -DVN_BUILD_BENCH=OFF
"$build/examples/string_demo/string_demo"
