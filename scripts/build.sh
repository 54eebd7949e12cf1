#!/usr/bin/env bash
# usage: bash scripts/build.sh [--sanitize] [--target NAME]... [-DNAME=VALUE]...
#
# Installs what the build needs (scripts/install-deps.sh), configures the
# build folder with CMake and Ninja and builds every target, or only the
# ones named with --target. The compiler's output goes to build.log in the
# build folder; the terminal shows one progress line, and the end of the log
# when the build fails. ccache is used when it is installed (VN_CCACHE=0
# turns it off).
#   --sanitize     the instrumented build: the tests with AddressSanitizer
#                  and UndefinedBehaviorSanitizer, and the fuzz targets
#                  (clang, -DVN_FUZZ=ON), by default in build-asan/
#   -DNAME=VALUE   a CMake setting, e.g. -DVN_WERROR=ON (warnings are errors)
#   BUILD_DIR      the build folder (default: build/, or build-asan/)
#   JOBS           compilations at once (default: the number of processors)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$(dirname "$0")/lib/cli.sh"

sanitize=0
targets=()
settings=()
while [ $# -gt 0 ]; do
  case $1 in
    -h | --help) usage; exit 0 ;;
    --sanitize) sanitize=1 ;;
    --target)
      [ $# -ge 2 ] || { echo "$me: --target needs a target name" >&2; exit 2; }
      targets+=(--target "$2")
      shift ;;
    -D?*) settings+=("$1") ;;
    *) wrong_argument "$1" ;;
  esac
  shift
done

if [ "$sanitize" = 1 ]; then
  # clang: it compiles the test programs in half GCC's time, and the fuzz
  # targets need it.
  build=${BUILD_DIR:-$root/build-asan}
  settings=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVN_FUZZ=ON "${settings[@]}")
else
  build=${BUILD_DIR:-$root/build}
fi
launcher=()
if [ "${VN_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

"$root/scripts/install-deps.sh"
mkdir -p "$build"
log=$build/build.log
name=${build#"$PWD"/}

# show_progress: copies the build's output into the log and keeps one line
# with Ninja's step count up to date on a terminal; elsewhere (a CI log) it
# prints the count at every tenth of the build.
show_progress() {
  local line tty=0 shown=0 tenth
  [ -t 1 ] && tty=1
  while IFS= read -r line; do
    printf '%s\n' "$line" >&3
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    if [ "$tty" = 1 ]; then
      printf '\rbuilding %s: %s/%s ' "$name" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    else
      tenth=$((BASH_REMATCH[1] * 10 / BASH_REMATCH[2]))
      if [ "$tenth" -gt "$shown" ]; then
        shown=$tenth
        echo "building $name: ${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
      fi
    fi
  done 3>"$log"
  [ "$tty" = 1 ] && printf '\r\033[K'
  return 0
}

set +e
{
  cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" "${settings[@]}" &&
    cmake --build "$build" -j "${JOBS:-$(nproc)}" "${targets[@]}"
} 2>&1 | show_progress
status=${PIPESTATUS[0]}
set -e

warnings=$(grep -c 'warning:' "$log" || true)
if [ "$status" -ne 0 ]; then
  echo "build of $name failed; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit "$status"
fi
steps=$(grep -cE '^\[[0-9]+/[0-9]+\]' "$log" || true)
echo "built $name: $steps steps, $warnings warnings (log: $log)"
