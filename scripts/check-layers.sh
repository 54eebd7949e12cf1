#!/usr/bin/env bash
# usage: bash scripts/check-layers.sh [ROOT]
#
# Keeps the layers as docs/architecture.md draws them, by the project's own
# includes ("folder/..."):
#   - only the COM module (comserver/) and the programs and tests around it
#     (host/, tests/, fuzz/, bench/, examples/) include comserver/;
#   - the kernel interface and frame (kernel/) include no feature folder;
#   - foundation/ includes neither the kernel nor a feature folder, and
#     platform/ includes only itself.
# ROOT is the tree to check (default: this one). Prints every offending
# line and exits 1 when there is one.
set -uo pipefail
. "$(dirname "$0")/lib/cli.sh"
case ${1-} in
  -h | --help) usage; exit 0 ;;
esac
if [ $# -gt 1 ]; then
  echo "$me: unknown argument: $2 (it takes one folder; --help prints the usage)" >&2
  exit 2
fi
if [ $# -eq 1 ] && [ ! -d "$1" ]; then
  echo "$me: $1 is no folder (it takes the root of a tree; --help prints the usage)" >&2
  exit 2
fi
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root" || exit 2

features='recognition|normaldrive|claims|formats|commands|numeraltable|doctools|figures|output|options|installers'
status=0

# check FOLDER REGEX WHY: lines of FOLDER's sources whose include matches REGEX.
check() {
  local folder=$1 regex=$2 why=$3 hits
  [ -d "$folder" ] || return 0
  hits=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' \
           "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($regex)/" "$folder")
  if [ -n "$hits" ]; then
    printf '%s\n%s\n\n' "$why" "$hits"
    status=1
  fi
}

for f in kernel foundation platform resources recognition normaldrive claims formats commands \
         numeraltable doctools figures output options installers; do
  check "$f" 'comserver' "$f/ includes the COM module (only comserver/ and the programs around it may):"
done
check kernel "$features" "kernel/ includes a feature folder (features sit above the kernel):"
check foundation "kernel|$features" "foundation/ includes the kernel or a feature folder:"
check platform "foundation|resources|kernel|$features" "platform/ includes a folder above it:"

[ "$status" -eq 0 ] && echo "layers: every include points downwards"
exit "$status"
