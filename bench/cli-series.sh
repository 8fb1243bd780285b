#!/bin/sh
# Times the whole "wendax-cli EVENT series" process (every active fleet's series page) on the
# synthetic regatta: 26 fleets of 120 boats, 30 races. Needs a Release build with benchmarks:
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DWENDAX_GUI=OFF -DWENDAX_BENCH=ON
#   cmake --build build-release -j2 --target wendax-cli wendax-gen
#   sh bench/cli-series.sh build-release [COMMAND ...]
# Prints the wall time and the peak memory of each run (targets: under 0.5 s, under 100 MB).
set -e
build=${1:-build-release}
shift 2>/dev/null || true
command=${*:-series}
root=$(cd "$(dirname "$0")/.." && pwd)
cli="$root/$build/src/cli/wendax-cli"
gen="$root/$build/bench/wendax-gen"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$gen" "$folder" >/dev/null
cd "$folder"
for run in 1 2 3; do
    /usr/bin/time -v "$cli" regatta.evt $command --quiet >pages.txt 2>time.txt
    pages=$(wc -l <pages.txt)
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' time.txt)
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' time.txt)
    echo "wendax-cli $command: run $run: $pages pages, wall $wall, peak $((peak / 1024)) MB"
done
