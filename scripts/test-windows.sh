#!/usr/bin/env bash
# Cross-builds the core, wendax-cli and their tests for 64-bit Windows with MinGW-w64
# and runs the tests under Wine, without a display and without any dialog of Wine's.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
build=${WENDAX_WINDOWS_BUILD:-build-windows}

export WINEPREFIX=${WINEPREFIX:-$PWD/$build/wine}
export WINEDEBUG=-all
# No Mono or Gecko installer prompts while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY

start=$(date +%s)
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DWENDAX_GUI=OFF -DWENDAX_BENCH=OFF
cmake --build "$build" -j "$jobs" --target wendax-cli wendax_core_tests wendax_cli_tests
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init
  wineserver --wait
fi
# One Wine server for the whole run spares each program start its own.
wineserver --persistent=60
status=0
ctest --test-dir "$build" --output-on-failure -V || status=$?
wineserver --kill || true
echo "Windows build and tests under Wine: $(($(date +%s) - start)) s"
exit $status
