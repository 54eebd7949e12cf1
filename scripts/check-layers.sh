#!/usr/bin/env bash
# usage: bash scripts/check-layers.sh [ROOT]
#
# Keeps the layers as docs/architecture.md draws them, by the project's own
# includes ("folder/...") and by the libraries each CMakeLists.txt links.
#
# The layers, lowest first; a folder may include and link only its own layer
# and the layers below it:
#   platform/ < resources/ < foundation/ < kernel/ < recognition/ < services/
#   < the features < comserver/
# The features (normaldrive claims formats commands numeraltable doctools
# figures output options) are peers: one includes or links another only where
# the table under "## Where one feature uses another" in docs/architecture.md
# lists the pair (FROM, TO: a folder, or a sub-folder of it).
# Around the module, host/ (the Word side, the registration tool and the
# installers' sandbox machine) includes only platform/, resources/,
# foundation/, kernel/ and itself; installers/ only platform/, resources/,
# foundation/, itself and what the same table lists for it.
# The programs and checks around everything (tests/, bench/, fuzz/,
# examples/) may use any folder.
#
# ROOT is the tree to check (default: this one). Prints every offending
# include and link and exits 1 when there is one.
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

features='normaldrive claims formats commands numeraltable doctools figures output options'

# The pairs the architecture page lists: "FROM TO" a line, TO a path prefix.
listed=$(awk '
  /^## / { inside = ($0 ~ /^## Where one feature uses another/) ; next }
  inside && /^\|[[:space:]]*`[a-z]+\/`[[:space:]]*\|[[:space:]]*`[a-z\/]+\/`/ {
    split($0, cell, "|")
    from = cell[2]; to = cell[3]
    gsub(/[[:space:]`]/, "", from); gsub(/[[:space:]`]/, "", to)
    sub(/\/$/, "", from)
    print from, to
  }' docs/architecture.md 2>/dev/null)

# The rule as an awk function: allowed(FROM, TARGET) for folder FROM and a
# path TARGET ("a/b/c.h", or "a/" for a folder as a whole).
rule='
  BEGIN {
    split("platform resources foundation kernel recognition services", low, " ")
    for (i = 1; i <= 6; i++) layer[low[i]] = i - 1
    split(features, f, " "); for (i in f) layer[f[i]] = 6
    layer["comserver"] = 7
    n = split(listed, pl, "\n")
    for (i = 1; i <= n; i++) if (split(pl[i], p, " ") == 2) { pfrom[i] = p[1]; pto[i] = p[2] }
  }
  function allowed(from, target,   to, i) {
    to = target; sub(/\/.*/, "", to)
    if (from == to) return 1
    for (i in pfrom)
      if (pfrom[i] == from && (index(target, pto[i]) == 1 || index(pto[i], target) == 1)) return 1
    if (from == "host") return to == "platform" || to == "resources" || to == "foundation" || to == "kernel"
    if (from == "installers") return to == "platform" || to == "resources" || to == "foundation"
    return (from in layer) && (to in layer) && layer[to] < layer[from]
  }'

status=0
report() {
  if [ -n "$2" ]; then
    printf '%s\n%s\n\n' "$1" "$2"
    status=1
  fi
}

# ---- Includes ---------------------------------------------------------------
checked='platform resources foundation kernel recognition services comserver host installers '$features
folders=$(printf '%s\n' $checked tests bench fuzz examples; ls -d */ | tr -d /)
bad=$(for from in $checked; do
  [ -d "$from" ] || continue
  grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' "$from" | sed "s|^|$from |"
done | awk -v features="$features" -v listed="$listed" -v folders="$folders" "$rule"'
  BEGIN { split(folders, d, "\n"); for (i in d) isfolder[d[i]] = 1 }
  {
    from = $1; line = substr($0, length(from) + 2)
    target = line; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    top = target; sub(/\/.*/, "", top)
    if ((top in isfolder) && !allowed(from, target)) print line
  }')
report "Includes that point upwards or from one feature to another that docs/architecture.md does not list:" "$bad"

# ---- Libraries --------------------------------------------------------------
# Every library a folder's CMakeLists.txt declares belongs to that folder;
# each library it links must belong to a folder the first may include.
bad=$(for f in $(find $checked -name CMakeLists.txt 2>/dev/null | sort); do
  awk -v folder="${f%%/*}" '
    { sub(/#.*/, ""); text = text " " $0 }
    END {
      while (match(text, /(vn_library|add_library|target_link_libraries)[[:space:]]*\([^)]*\)/)) {
        call = substr(text, RSTART, RLENGTH); text = substr(text, RSTART + RLENGTH)
        cmd = call; sub(/[[:space:]]*\(.*/, "", cmd)
        args = call; sub(/^[^(]*\(/, "", args); sub(/\)$/, "", args)
        n = split(args, a, /[[:space:]]+/)
        k = 0; for (i = 1; i <= n; i++) if (a[i] != "") w[++k] = a[i]
        if (cmd == "add_library") { print "decl", folder, w[1]; continue }
        if (cmd == "vn_library") print "decl", folder, w[1]
        deps = 0
        for (i = 2; i <= k; i++) {
          if (w[i] == "DEPS" || w[i] == "PUBLIC" || w[i] == "PRIVATE" || w[i] == "INTERFACE") { deps = 1; continue }
          if (deps || cmd == "target_link_libraries") print "link", folder, w[1], w[i]
        }
      }
    }' "$f"
done | awk -v features="$features" -v listed="$listed" "$rule"'
  $1 == "decl" { owner[$3] = $2; next }
  { links[++n] = $0 }
  END {
    for (i = 1; i <= n; i++) {
      split(links[i], l, " ")
      if (!(l[4] in owner)) continue   # a library from outside the project
      if (!allowed(l[2], owner[l[4]] "/"))
        print l[2] "/CMakeLists.txt: " l[3] " links " l[4] " (" owner[l[4]] "/)"
    }
  }')
report "Libraries that link upwards or one feature to another that docs/architecture.md does not list:" "$bad"

[ "$status" -eq 0 ] && echo "layers: every include and every link points downwards or is listed"
exit "$status"
