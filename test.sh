#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# In CI (CI=true) the core and the CLI are also built and tested under
# AddressSanitizer and UndefinedBehaviorSanitizer, every fuzz target runs for 30 s, and
# the core and the CLI are cross-built for Windows with their tests run under Wine
# (WENDAX_SKIP_WINDOWS=1 or --skip-windows leaves that out; WENDAX_WINDOWS=1 runs it
# outside CI too).
set -euo pipefail
cd "$(dirname "$0")"
for arg in "$@"; do
  case "$arg" in
    --skip-windows) export WENDAX_SKIP_WINDOWS=1 ;;
    --windows) export WENDAX_WINDOWS=1 ;;
    *) echo "usage: $0 [--skip-windows | --windows]" >&2; exit 2 ;;
  esac
done
windows=0
if [ "${WENDAX_SKIP_WINDOWS:-}" != "1" ] && { [ "${CI:-}" = "true" ] || [ "${WENDAX_WINDOWS:-}" = "1" ]; }; then
  windows=1
fi
./scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

if [ "${CI:-}" = "true" ]; then
  # Every C++ source follows .clang-format.
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DWENDAX_SANITIZE=ON -DWENDAX_GUI=OFF -DWENDAX_BENCH=OFF
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
  # The core and the command line built for Windows, their tests run under Wine.
  if [ "$windows" = 1 ]; then ./scripts/test-windows.sh; fi
  # Every fuzz target for 30 s from the seed corpus (fixtures and demo files).
  ./fuzz/run.sh 30
  # The desktop program's tests in a plain build.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDAX_BENCH=OFF
  cmake --build build -j "$jobs" --target wendax wendax_gui_tests
  ctest --test-dir build --output-on-failure -j "$jobs" -L gui
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$jobs"
  ctest --test-dir build --output-on-failure -j "$jobs"
  if [ "$windows" = 1 ]; then ./scripts/test-windows.sh; fi
fi
