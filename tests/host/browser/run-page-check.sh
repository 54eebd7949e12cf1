#!/usr/bin/env bash
# Writes the numeral-table page of a fixture with vnword and checks it in
# headless Chromium (drag-check.mjs).
#   run-page-check.sh VNWORD REGSVR32 MODULE SOURCE_DIR CACHE_DIR
# Exit 0: the page works; 1: it does not (or vnword failed); 77: the check
# could not run here (no browser, node or npm, or the npm registry could not
# be reached), which ctest reports as skipped with the reason below.
set -euo pipefail
vnword=$1 regsvr32=$2 module=$3 src=$4 cache=$5
here=$src/tests/host/browser
browser=${VN_CHROMIUM:-/usr/bin/chromium}

fail() { echo "page check: $*" >&2; exit 1; }
skip() { echo "page check skipped: $*; scripts/install-browser-check.sh installs what it needs" >&2; exit 77; }
[ -x "$browser" ] || skip "no browser at $browser"
command -v node >/dev/null || skip "node is missing"
command -v npm >/dev/null || skip "npm is missing"

# The published jQuery and jQuery UI files, from the npm registry, once per
# build folder; npm ci refuses a package whose digest differs from the lock file's.
mkdir -p "$cache"
if ! cmp -s "$here/package-lock.json" "$cache/package-lock.json" ||
   [ ! -f "$cache/node_modules/components-jqueryui/jquery-ui.min.js" ] ||
   [ ! -f "$cache/node_modules/jquery/dist/jquery.min.js" ]; then
  rm -rf "$cache/node_modules" "$cache/package-lock.json"
  cp "$here/package.json" "$here/package-lock.json" "$cache/"
  (cd "$cache" && timeout 120 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error \
     --fetch-retries=1 --fetch-timeout=30000) ||
    skip "could not fetch the npm packages jquery 3.3.1 and components-jqueryui 1.12.1"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/D/doc" "$work/C/dot"
export VARNOKE_REGISTRY=$work/registry.txt
"$regsvr32" /s "$module" || fail "the module could not be registered"
cp "$src/tests/host/fixtures/markup-names.txt" "$work/D/doc/"
# The file name as offered, No to opening it, OK to the end.
printf '\nいいえ\n\n' > "$work/answers.txt"
"$vnword" --root "$work" --dot 'C:\dot' --answers "$work/answers.txt" --command ftd \
  "$work/D/doc/markup-names.txt" > "$work/vnword.txt" || { cat "$work/vnword.txt"; fail "vnword failed"; }
page=$work/D/doc/markup-names.txt_fugouinfo_d.html
[ -f "$page" ] || { cat "$work/vnword.txt"; fail "vnword wrote no page"; }
timeout 150 node "$here/drag-check.mjs" "$page" "$cache/node_modules" "$here/markup-names.rows.json"
