#!/usr/bin/env bash
# Runs one example of examples/ as a user would (scripts/example.sh NAME) and
# checks that it ran clean: exit status 0, no dialog left without its answer
# or event the Word side failed ("error:", "failed:" lines), no function
# reported as not built, and its key line in the output.
#
#   check-example.sh NAME 'KEY LINE'     (BUILD_DIR names the build folder)
set -uo pipefail
name=$1
key=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(bash "$root/scripts/example.sh" "$name" 2>&1)
status=$?
printf '%s\n' "$out"
fail() { echo "check-example.sh: $name: $1" >&2; exit 1; }
[[ $status -eq 0 ]] || fail "exit status $status"
if grep -E '^(> )?(error|failed): ' <<<"$out" >&2; then fail "a dialog without its answer or a failed event"; fi
if grep -F 'まだ組み込まれていません' <<<"$out" >&2; then fail "reached a function not built"; fi
grep -qF -- "$key" <<<"$out" || fail "no line with: $key"
