#!/usr/bin/env bash
# scripts/check-layers.sh on small trees of its own: each case builds a tree,
# runs the check and compares its exit status with the one expected.
#   bash tests/scripts/check-layers-cases.sh ROOT   (ROOT: the project, for the script)
set -uo pipefail
check=$1/scripts/check-layers.sh
failed=0

# run NAME EXPECTED: the check on the tree in $t must exit EXPECTED.
run() {
  bash "$check" "$t" >"$t.out" 2>&1
  local got=$?
  if [ "$got" -ne "$2" ]; then
    echo "FAILED: $1 (exit $got, expected $2)"
    cat "$t.out"
    failed=1
  else
    echo "ok: $1"
  fi
  rm -rf "$t" "$t.out"
}

# fresh: an empty tree with an architecture page that lists formats/ -> claims/.
fresh() {
  t=$(mktemp -d)
  mkdir -p "$t/docs"
  cat >"$t/docs/architecture.md" <<'PAGE'
# Architecture
## Where one feature uses another
| feature | uses | why |
|---|---|---|
| `formats/` | `claims/` | formats are filled from claims |
## Next
| `output/` | `figures/` | not in the table above: does not count |
PAGE
}

fresh; mkdir -p "$t/foundation"; echo '#include "comserver/com/CVarnoke.h"' >"$t/foundation/a.h"
run "foundation including the COM module" 1

fresh; mkdir -p "$t/services/x"; echo '#include "normaldrive/drives/NormalDrive.h"' >"$t/services/x/a.cpp"
run "the shared layer including a feature" 1

fresh; mkdir -p "$t/recognition/ede"; echo '#include "services/typing/ChoiceTyping.h"' >"$t/recognition/ede/a.cpp"
run "recognition including the shared layer" 1

fresh; mkdir -p "$t/claims/tree"; echo '#include "formats/FormatKinds.h"' >"$t/claims/tree/a.cpp"
run "a feature including another the page does not list" 1

fresh; mkdir -p "$t/output/html"; echo '#include "figures/paste/ImagePasteEngine.h"' >"$t/output/html/a.cpp"
run "a pair listed outside the table does not count" 1

fresh; mkdir -p "$t/formats/drive"
printf '#include "claims/ClaimsDoc.h"\n#include "services/ranges/NumberRanges.h"\n#include "kernel/api/KernelApi.h"\n' >"$t/formats/drive/a.cpp"
run "a listed pair and the layers below" 0

fresh; mkdir -p "$t/host/vnword"; echo '#include "normaldrive/activation/Activate.h"' >"$t/host/vnword/a.cpp"
run "the Word side including a feature" 1

fresh; mkdir -p "$t/services" "$t/claims"
echo 'vn_library(vn_services_x x DEPS vn_claims_y foundation)' >"$t/services/CMakeLists.txt"
echo 'vn_library(vn_claims_y y DEPS vn_services_x)' >"$t/claims/CMakeLists.txt"
run "a library linking upwards" 1

fresh; mkdir -p "$t/normaldrive" "$t/formats"
printf 'target_link_libraries(normaldrive PUBLIC\n  vn_formats_drive # the format drive\n  foundation)\n' >"$t/normaldrive/CMakeLists.txt"
echo 'vn_library(vn_formats_drive drive DEPS foundation)' >"$t/formats/CMakeLists.txt"
run "a library linking a feature the page does not list" 1

fresh; mkdir -p "$t/formats" "$t/claims"
echo 'vn_library(vn_formats_drive drive DEPS vn_claims_blocks claims)' >"$t/formats/CMakeLists.txt"
echo 'vn_library(vn_claims_blocks blocks DEPS claims)' >"$t/claims/CMakeLists.txt"
run "a library linking a listed feature" 0

exit "$failed"
