#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# In CI (CI=true) the core and the CLI are also built and tested under
# AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz target runs for 30 s.
set -euo pipefail
cd "$(dirname "$0")"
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
  # The desktop program's tests in a plain build.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDAX_BENCH=OFF
  cmake --build build -j "$jobs" --target wendax wendax_gui_tests
  ctest --test-dir build --output-on-failure -j "$jobs" -L gui
  # Every fuzz target for 30 s from the seed corpus (fixtures and demo files).
  ./fuzz/run.sh 30
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$jobs"
  ctest --test-dir build --output-on-failure -j "$jobs"
fi
