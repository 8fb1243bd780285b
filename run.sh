#!/usr/bin/env bash
# Installs what is missing, builds, and opens the demo regatta in the desktop
# program. Without a display it scores the demo with wendax-cli instead and
# prints the pages it wrote.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
demo_src=resources/demo
work=build/demo
rm -rf "$work"; mkdir -p "$work"
cp -r "$demo_src"/. "$work"/
event="$work/demo.evt"
# Lets the file manager open .evt files in Wendax (for this user only).
if [ -x build/src/gui/wendax ]; then scripts/install-desktop.sh build/src/gui/wendax || true; fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/src/gui/wendax ]; then
  exec build/src/gui/wendax "$event"
fi
echo "No display: scoring the demo regatta with wendax-cli" >&2
cli=build/src/cli/wendax-cli
"$cli" "$event" series
"$cli" "$event" race-fleet --race 6
"$cli" "$event" registration
"$cli" "$event" index
