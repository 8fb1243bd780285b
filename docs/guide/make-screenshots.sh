#!/usr/bin/env bash
# Makes the user guide's pictures from the demo regatta with `wendax --screenshot`, on a
# virtual screen of 1024 x 768 and of 1920 x 1080.
# usage: docs/guide/make-screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
wendax=$build/src/gui/wendax
[ -x "$wendax" ] || { echo "make-screenshots: no $wendax (build the wendax target first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$here/images"

# shot SCREEN PICTURE [wendax arguments before the file] -- FILE
# Each picture starts from a fresh copy of the demo and fresh settings.
shot() {
  local screen=$1 picture=$2
  shift 2
  local args=()
  while [ "$1" != "--" ]; do args+=("$1"); shift; done
  local file=$2
  rm -rf "$work/demo" "$work/config"
  cp -r "$root/resources/demo" "$work/demo"
  XDG_CONFIG_HOME=$work/config xvfb-run -a -s "-screen 0 ${screen}x24" \
    "$wendax" "${args[@]}" --screenshot "$here/images/$picture" "$work/demo/$file" 2>>"$work/log" ||
    { cat "$work/log" >&2; echo "make-screenshots: $picture failed" >&2; exit 1; }
  echo "images/$picture"
}

score=(--command 32805 --command 32800)  # Score Active Flts, then Report View
for screen in 1024x768 1920x1080; do
  width=${screen%x*}
  shot "$screen" "event-window-$width.png" -- demo.evt
  shot "$screen" "report-window-$width.png" "${score[@]}" -- demo.evt
done
shot 1024x768 race-entry-1024.png -- demo.r01
shot 1024x768 registration-1024.png --command 32776 -- demo.evt     # Edit Registration
shot 1024x768 status-display-1024.png --command 32909 -- demo.evt   # Race Status View: the race number
shot 1024x768 add-fleet-1024.png --command 32831 -- demo.evt        # Add Fleet: the letter
