#!/usr/bin/env bash
# The English catalogue is complete: it translates every text the sources mark today (a
# template made afresh, not the committed one), with nothing fuzzy, and msgfmt --check passes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$root/scripts/update-pot" "$tmp/fresh.pot"
# Fails on any text of the sources that en.po lacks or leaves untranslated.
msgcmp "$root/po/en.po" "$tmp/fresh.pot"
stats=$(msgfmt --check --statistics -o /dev/null "$root/po/en.po" 2>&1)
echo "en.po: $stats"
case "$stats" in
  *untranslated* | *fuzzy*) echo "en.po leaves messages untranslated or fuzzy" >&2; exit 1 ;;
esac
# The committed template lists the same texts as the sources.
msgcmp --use-untranslated "$root/po/kelvaro.pot" "$tmp/fresh.pot"
for po in "$root"/po/*.po; do msgfmt --check -o /dev/null "$po"; done
