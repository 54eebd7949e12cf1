#!/usr/bin/env bash
# usage: bash scripts/install-deps.sh
#
# Installs the Debian packages the build needs, only those that are missing.
# Run as root (or with sudo available); a machine that has them all is left alone.
set -euo pipefail
. "$(dirname "$0")/lib/cli.sh"
no_arguments "$@"
# clang without its runtime libraries (recommended only) cannot build the
# sanitizer and fuzz programs.
pkgs=(cmake ninja-build g++ clang libclang-rt-dev pkg-config libonig-dev libgtest-dev libgmock-dev libbenchmark-dev libxml2-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
