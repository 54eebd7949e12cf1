#!/usr/bin/env bash
# usage: bash scripts/example.sh NAME | --list
#
# Runs one example of examples/ through vnword (NAME is a folder of
# examples/, e.g. renumbering); --list lists the examples and what each
# shows. The example's folder holds script.txt (the steps, with what each
# shows in its comments) and, where it needs them, answers.txt (the answers
# to its dialogs and message boxes, one a line), document.txt (else the
# sample application is the document), vnkt_reg.ini (the settings it starts
# from) and figs/ (picture files, seen as D:\figs). The run happens in a
# fresh root under build/examples/NAME: the document is D:\doc\document.txt
# and the template folder C:\vnkt. It prints what vnword printed, the
# paragraphs the script changed and the files it wrote.
#
# Build first (bash scripts/demo.sh or scripts/build.sh); BUILD_DIR names
# another build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
examples=$root/examples

# The first comment line of each script says what it shows.
list() {
  for script in "$examples"/*/script.txt; do
    name=$(basename "$(dirname "$script")")
    printf '  bash scripts/example.sh %-16s # %s\n' "$name" "$(sed -n '1s/^# *//p' "$script")"
  done
}

. "$(dirname "$0")/lib/cli.sh"
case ${1-} in
  -h | --help)
    usage
    echo
    echo "The examples:"
    list
    exit 0 ;;
  --list) list; exit 0 ;;
  "") echo "$me: name an example (--list lists them)" >&2; exit 2 ;;
esac
if [[ $# -gt 1 ]]; then
  echo "$me: unknown argument: $2 (it runs one example; --help prints the usage)" >&2
  exit 2
fi

name=$1
src=$examples/$name
if [[ ! $name =~ ^[a-z0-9-]+$ || ! -f $src/script.txt ]]; then
  echo "$me: no example '$name' (a folder of examples/ with a script.txt; --list lists them)" >&2
  exit 2
fi
vnword=$build/host/vnword/vnword
if [[ ! -x $vnword || ! -f $build/comserver/libvndll.so ]]; then
  echo "$me: $build holds no vnword and module: build first (bash scripts/build.sh)" >&2
  exit 2
fi

run=$build/examples/$name
rm -rf "$run"
mkdir -p "$run/root/D/doc" "$run/root/C/vnkt"
document=$run/root/D/doc/document.txt
if [[ -f $src/document.txt ]]; then
  cp "$src/document.txt" "$document"
else
  cp "$examples/sample-application/application.txt" "$document"
fi
[[ -f $src/vnkt_reg.ini ]] && cp "$src/vnkt_reg.ini" "$run/root/C/vnkt/vnkt_reg.ini"
[[ -d $src/figs ]] && cp -r "$src/figs" "$run/root/D/figs"
before=$run/before.txt
cp "$document" "$before"

# The registry file of this run, so the example never touches the user's own.
export VARNOKE_REGISTRY=$run/registry.txt
(cd "$build" && host/regsvr32/regsvr32 /s comserver/libvndll.so)

args=(--root "$run/root" --dot 'C:\vnkt')
[[ -f $src/answers.txt ]] && args+=(--answers "$src/answers.txt")
echo "== vnword on examples/$name"
"$vnword" "${args[@]}" --script "$src/script.txt" --save "$run/after.txt" "$document"

echo
echo "== paragraphs the script changed"
# diff exits 1 when the texts differ, which is the point here.
{ diff <(tr -d '\r' <"$before") <(tr -d '\r' <"$run/after.txt") || true; } | sed -n 's/^> /  /p'

echo
echo "== files the script wrote"
(cd "$run/root" && find . -type f -newer "$before" ! -name document.txt | sed 's|^\./|  |' | sort)
