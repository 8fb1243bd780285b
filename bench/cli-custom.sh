#!/bin/sh
# Times the whole "wendax-cli EVENT custom-series" process on the synthetic regatta (26 fleets
# of 120 boats, 30 races) with every boat in one of three report groups and two stored
# three-level layouts: class / club / group and club / class / group, each level counting.
# Build as for cli-series.sh, then:
#   sh bench/cli-custom.sh build-release
# Prints the wall and CPU time and the peak memory of each run (target: under 0.5 s).
set -e
build=${1:-build-release}
root=$(cd "$(dirname "$0")/.." && pwd)
cli="$root/$build/src/cli/wendax-cli"
gen="$root/$build/bench/wendax-gen"
folder=$(mktemp -d)
trap '[ -n "$KEEP" ] || rm -rf "$folder"' EXIT
"$gen" "$folder" >/dev/null
cd "$folder"
# Report groups for every fleet and the layouts go before the boats; each boat gets a group.
awk 'BEGIN { ORS = "\r\n"; g[0] = "Junior"; g[1] = "Master"; g[2] = "Open" }
     { sub(/\r$/, "") }
     /^ConTrol;/ { print; next }
     !done {
         for (i = 0; i < 26; i++) printf "ConTrol;Group;%c;Junior;Master;Open;\r\n", 65 + i
         print "ConTrol;CustomRpt;;Standings;Standings by class, club and group;0-0-FT,S2.F.FTF........FF2;1-1-TT;;3-0-FT;;4-0-FT;;"
         print "ConTrol;CustomRpt;;ClubClass;Standings by club, class and group;0-0-FT,S2.F.FTF........FF2;3-1-TT;;1-0-FT;;4-0-FT;;"
         done = 1
     }
     { n = split($0, f, ";"); if (n > 3) { f[3] = f[3] "," g[boat++ % 3]; $0 = f[1]; for (i = 2; i <= n; i++) $0 = $0 ";" f[i] } print }' \
    regatta.evt >custom.evt
cp custom.evt regatta.evt
for layout in Standings ClubClass; do
    for run in 1 2 3; do
        /usr/bin/time -v "$cli" regatta.evt custom-series --name "$layout" --quiet >pages.txt 2>time.txt
        wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' time.txt)
        user=$(sed -n 's/.*User time (seconds): //p' time.txt)
        peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' time.txt)
        echo "wendax-cli custom-series $layout: run $run: $(wc -l <pages.txt) page, wall $wall, user ${user} s, peak $((peak / 1024)) MB"
    done
done
