#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 30) from a seed corpus: the test fixtures, the demo
# event and the seeds of fuzz/seeds. A crash, hang, leak or round-trip difference stops
# that target, leaves its input in build-fuzz/findings/ and makes the script fail.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDAX_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# The seed corpus of a target: the files of the formats it reads, then its own seeds.
seed() {
  local name=$1 dir=$2
  mkdir -p "$dir"
  case $name in
    fuzz_event) cp tests/data/event/*.evt resources/demo/*.evt "$dir"/ ;;
    fuzz_race) for f in tests/data/event/*.r[0-9][0-9] resources/demo/*.r[0-9][0-9]; do
                 cp "$f" "$dir/$(basename "$(dirname "$f")")_$(basename "$f")"; done ;;
    fuzz_record) grep -h -v '^ConTrol' tests/data/event/*.evt resources/demo/*.evt | head -200 |
                   split -l 1 - "$dir/line_" ;;
    fuzz_template) cp resources/wendax.htm "$dir"/ ;;
  esac
  if [ -d "fuzz/seeds/$name" ]; then cp fuzz/seeds/"$name"/* "$dir"/; fi
}

mkdir -p "$build/findings"
failed=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  [ -d "$corpus" ] || seed "$t" "$corpus"
  echo "== $t: $seconds s"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/fuzz/$t" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -artifact_prefix="$build/findings/$t-" -print_final_stats=1 >"$build/$t.log" 2>&1; then
    echo "FAILED: $t (see $build/$t.log and $build/findings/)"
    tail -30 "$build/$t.log"
    failed=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|cov: ' "$build/$t.log" | tail -3 || true
done
exit $failed
