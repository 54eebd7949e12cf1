#!/usr/bin/env bash
# usage: bash scripts/installer-sandbox.sh
#
# Runs both installers on a sandbox machine under build/installer-sandbox:
# the kit's material (C:\kit\material) holds the built module as vndll64.dll
# and stand-ins for the template, the help file and Lorvix.dotm; Word's
# user-templates folder holds an old vnkt.dotm and an obsolete vnkt.dot.
# Prints what each installer showed, the files it left and its install log.
# Run it after `bash scripts/test.sh` (or scripts/build.sh); any machine
# setting can be changed in examples/installer-sandbox/*.txt.
set -euo pipefail
. "$(dirname "$0")/lib/cli.sh"
no_arguments "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
sb=$build/installer-sandbox
rm -rf "$sb"
mkdir -p "$sb/drives/C/kit/setup" "$sb/drives/C/kit/material"
cp "$root"/examples/installer-sandbox/*.txt "$sb/"
material=$sb/drives/C/kit/material
cp "$build/comserver/libvndll.so" "$material/vndll64.dll"
echo "stand-in of the add-in template" >"$material/vnkt.dotm"
echo "stand-in of the help file" >"$material/vnktHelp.chm"
echo "stand-in of the second template" >"$material/Lorvix.dotm"
templates="$sb/drives/C/Users/user/AppData/Roaming/Microsoft/Templates"
mkdir -p "$templates" "$sb/drives/C/Users/user/AppData/Roaming/Microsoft/Word/STARTUP"
echo "an older template" >"$templates/vnkt.dotm"
echo "an obsolete template" >"$templates/vnkt.dot"

# The registry file of this run, so the sandbox never touches the user's own.
export VARNOKE_REGISTRY=$sb/registry.txt
for program in varnoke lorvix; do
  echo "== ${program}_install"
  VARNOKE_SANDBOX=$sb/$program.txt "$build/installers/${program}_install" </dev/null
done
echo
echo "== files left (under $sb/drives)"
(cd "$sb/drives" && find . -type f | sort)
for log in "$sb"/drives/C/kit/setup/*/*.txt; do
  echo
  echo "== $(basename "$log") (code page 932, lines ended by CR)"
  iconv -f CP932 -t UTF-8 "$log" | tr '\r' '\n'
  echo
done
echo
echo "== registered: $(grep -c 'VNDLL.Varnoke' "$VARNOKE_REGISTRY") lines name VNDLL.Varnoke in $VARNOKE_REGISTRY"
