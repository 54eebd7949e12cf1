#!/usr/bin/env bash
# usage: bash scripts/install-browser-check.sh
#
# Installs what the numeral-table page check in a real browser needs (Debian's
# chromium, node and npm), only what is missing. Run as root (or with sudo).
# The build does not need them: without them that one check reports itself as
# skipped.
set -euo pipefail
. "$(dirname "$0")/lib/cli.sh"
no_arguments "$@"
missing=()
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || missing+=(chromium)
# node and npm may come from elsewhere than Debian; only their commands count.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing for the browser check: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
