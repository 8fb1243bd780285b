#!/usr/bin/env bash
# Every link and picture of the user guide points at a file of the guide, and every page
# reaches the contents page.
set -euo pipefail
guide=$1/docs/guide
status=0
for page in "$guide"/*.html; do
  grep -q 'href="index.html"' "$page" || { echo "$(basename "$page"): no link to the contents"; status=1; }
  for target in $(grep -o -E '(href|src)="[^"#:]+' "$page" | sed -E 's/^(href|src)="//'); do
    [ -f "$guide/$target" ] || { echo "$(basename "$page"): broken link $target"; status=1; }
  done
done
exit $status
