#!/usr/bin/env bash
# Every program and script a user runs answers --help with its usage on
# stdout and exit status 0, doing nothing else, and refuses a wrong argument
# with one line on stderr that names it and exit status 2.
#
#   check-help.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VARNOKE_REGISTRY=$work/registry.txt VARNOKE_SANDBOX=$work/none.txt

programs=(
  "$build/host/vnword/vnword"
  "$build/host/regsvr32/regsvr32"
  "$build/installers/varnoke_install"
  "$build/installers/lorvix_install"
  "python3 $src/scripts/gen-filing-char-table.py"
  "bash $src/.ci/run"
)
for script in "$src"/scripts/*.sh; do programs+=("bash $script"); done

failed=0
fail() {
  failed=1
  printf 'FAILED: %s: %s\n' "$1" "$2"
  [ -s "$work/out" ] && sed 's/^/  stdout: /' "$work/out" | head -n 5
  [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err" | head -n 5
  echo
}
# run NAME ARGS...: runs the command NAME (words) with ARGS in a scratch folder.
run() {
  local command=$1
  shift
  # shellcheck disable=SC2086  # the command is words on purpose
  (cd "$work" && $command "$@" </dev/null >"$work/out" 2>"$work/err")
}

for p in "${programs[@]}"; do
  name=${p##*/}
  run "$p" --help
  status=$?
  if [ "$status" -ne 0 ]; then
    fail "$name --help" "exit status $status"
  elif ! grep -q '^usage: ' "$work/out" || [ -s "$work/err" ]; then
    fail "$name --help" "no usage line on stdout, or something on stderr"
  fi

  run "$p" --no-such-option
  status=$?
  if [ "$status" -ne 2 ]; then
    fail "$name --no-such-option" "exit status $status, not 2"
  elif [ -s "$work/out" ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q -- '--no-such-option' "$work/err"; then
    fail "$name --no-such-option" "not one line on stderr naming the argument"
  fi
done

# A file vnword cannot read is named in one line, whichever option names it.
touch "$work/a.txt"
for option in --answers --script; do
  run "$build/host/vnword/vnword" "$option" "$work/missing.txt" "$work/a.txt"
  status=$?
  if [ "$status" -ne 2 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q 'missing.txt' "$work/err"; then
    fail "vnword $option MISSING" "exit status $status; not one line naming the file"
  fi
done

[ "$failed" -eq 0 ] && echo "every program and script: --help prints the usage, a wrong argument one line"
exit "$failed"
