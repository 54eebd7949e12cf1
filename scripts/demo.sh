#!/usr/bin/env bash
# usage: bash scripts/demo.sh
#
# The main job: builds what it runs (vnword, the Word side; regsvr32, the
# registration tool; the module libvndll.so), registers the module, and runs
# vnword on the sample application through a short script of activations at
# the caret. It prints the status text of each call, the candidate menu, and
# the paragraphs that the activations changed; then it lists the examples of
# the other subsystems, which scripts/example.sh runs one by one. BUILD_DIR
# names another build folder (default: build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$(dirname "$0")/lib/cli.sh"
no_arguments "$@"

build=$(realpath -m "${BUILD_DIR:-$root/build}")
BUILD_DIR=$build "$root/scripts/build.sh" --target vnword --target regsvr32 --target vndll

demo=$build/demo
rm -rf "$demo"
mkdir -p "$demo/root/D/sample"
sample="$demo/root/D/sample/application.txt"
cp "$root/examples/sample-application/application.txt" "$sample"

# The registry file of this run, so the demo never touches the user's own.
export VARNOKE_REGISTRY=$demo/registry.txt
(cd "$build" && host/regsvr32/regsvr32 /s comserver/libvndll.so)

echo "== vnword on examples/sample-application/application.txt"
"$build/host/vnword/vnword" --root "$demo/root" --dot 'C:\vnkt' \
  --script "$root/examples/sample-application/demo-script.txt" \
  --save "$demo/application-after.txt" "$sample"

echo
echo "== paragraphs the activations changed"
# diff exits 1 when the texts differ, which is the point here.
{ diff <(tr -d '\r' <"$root/examples/sample-application/application.txt") \
       <(tr -d '\r' <"$demo/application-after.txt") || true; } | sed -n 's/^> /  /p'

echo
echo "== more examples, one for each subsystem (examples/*/script.txt), to run after this build:"
BUILD_DIR=$build "$root/scripts/example.sh" --list
