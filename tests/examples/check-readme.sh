#!/usr/bin/env bash
# Runs the README's "Run it" section as a newcomer would: its set-up block,
# then each line of its table (the last cell of a row, when it is a command
# in backticks), every line from a fresh set-up. Each must end with exit
# status 0 and leave no dialog without its answer and no failed event
# ("error:", "failed:" lines). /tmp/vn is a scratch folder of this run, and
# build/ the build folder under test.
#
#   check-readme.sh README.md BUILD_DIR
set -uo pipefail
readme=$1
build=$(cd "$2" && pwd)
src=$(cd "$(dirname "$readme")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$build" "$work/build"
ln -s "$src/examples" "$work/examples"
ln -s "$src/scripts" "$work/scripts"

section=$(awk '/^## Run it/ { on = 1; next } /^## / { on = 0 } on' "$readme")
# The first fenced block of the section.
setup=$(awk '/^```/ { n++; next } n == 1' <<<"$section")
# The last cell of each table row, when it is one code span.
mapfile -t lines < <(sed -nE 's/^\|.*\| *`([^`]+)` *\| *$/\1/p' <<<"$section" | sed 's/\\|/|/g')
[ -n "$setup" ] || { echo "check-readme.sh: no set-up block in the Run it section" >&2; exit 1; }
[ "${#lines[@]}" -gt 0 ] || { echo "check-readme.sh: no table of commands in the Run it section" >&2; exit 1; }

failed=0
n=0
for line in "${lines[@]}"; do
  n=$((n + 1))
  run=$work/run-$n
  mkdir -p "$run/home"
  script="set -e
${setup//\/tmp\/vn/$run/vn}
${line//\/tmp\/vn/$run/vn}"
  out=$(cd "$work" && HOME=$run/home bash -c "$script" </dev/null 2>&1)
  status=$?
  problem=""
  if [ "$status" -ne 0 ]; then
    problem="exit status $status"
  elif grep -qE '^(> )?(error|failed): ' <<<"$out"; then
    problem="a dialog without its answer or a failed event"
  fi
  if [ -n "$problem" ]; then
    failed=1
    printf 'FAILED (%s): %s\n%s\n\n' "$problem" "$line" "$out"
  else
    printf 'ok: %s\n' "$line"
  fi
done
exit "$failed"
