#!/usr/bin/env bash
# Collects the program's texts into a Qt translation file (.ts), the same way
# for a translator and for the test that no text is missed.
#   scripts/lupdate.sh OUT.ts [lupdate options ...]
# LUPDATE names the lupdate binary; else Qt 6's host tools folder is searched.
# SOURCE_ROOT names another tree of the same layout (the detector's own test).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 OUT.ts [lupdate options]" >&2; exit 2; }
out=$(realpath -m "$1")
shift
root=${SOURCE_ROOT:-$(cd "$(dirname "$0")/.." && pwd)}
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)
  for candidate in "$bins/lupdate" "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then lupdate=$candidate; break; fi
  done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 2; }
cd "$root"
# Texts::Tr and Texts::Mark (vcl/core/Translate.h) are tr() of the context Texts.
folders=()
for f in app probability vcl Unit[0-9]*; do [ -d "$f" ] && folders+=("$f"); done
# lupdate reads no system headers: it cannot know std:: or a class declared in
# another file, and says so for every use; those notes are left out.
"$lupdate" -silent -locations relative -extensions cpp,h \
  -tr-function-alias tr+=Tr,tr+=Mark,Q_DECLARE_TR_FUNCTIONS+=TR_CONTEXT \
  "${folders[@]}" "$@" -ts "$out" 2> >(grep -v -e "Qualifying with unknown namespace/class" >&2)
