#!/bin/sh
# Times the whole "wendax-cli EVENT import LIST.csv" process: a 3,000-line CSV entry list
# into an empty event with fleets A to Z. Needs a Release build:
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DWENDAX_GUI=OFF -DWENDAX_BENCH=ON
#   cmake --build build-release -j2 --target wendax-cli
#   sh bench/cli-import.sh build-release [LINES]
# Prints the wall time and the peak memory of each run (target: under 0.5 s).
set -e
build=${1:-build-release}
lines=${2:-3000}
root=$(cd "$(dirname "$0")/.." && pwd)
cli="$root/$build/src/cli/wendax-cli"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
awk -v n="$lines" 'BEGIN {
    printf "sailNum,boatName,regFleet,skipperName,crewName,From\r\n"
    for (i = 0; i < n; i++)
        printf "GBR %d,Boat %d,%c,Helm %d,Crew %d,\"Club %d, Harbour\"\r\n", 10000 + i, i, 65 + i % 26, i, i, i % 40
}' >entries.csv
for run in 1 2 3; do
    awk 'BEGIN { for (i = 0; i < 26; i++) printf "ConTrol;Title;%c;Fleet %c;;;;\r\n", 65 + i, 65 + i }' >empty.evt
    /usr/bin/time -v "$cli" empty.evt import entries.csv --quiet >out.txt 2>time.txt
    boats=$(grep -vc '^ConTrol' empty.evt)
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' time.txt)
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' time.txt)
    echo "wendax-cli import: run $run: $boats boats, wall $wall, peak $((peak / 1024)) MB"
done
