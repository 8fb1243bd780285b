#!/usr/bin/env python3
"""Writes the demo regatta into resources/demo: an event file and six race files.

The data are made up but shaped like a real club regatta: a one-design fleet
scored low point with a discard, a Portsmouth handicap fleet and a keelboat fleet
sailing in two start divisions. Run it again after changing it; the output is
deterministic.
"""
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "demo")
rnd = random.Random(2026)


def line(*fields):
    return ";".join(fields) + ";\r\n"


laser = [
    ("USA 101", "Blue Streak", "A", "Emma Carter", "Lakeside YC", "Junior"),
    ("USA 102", "Windfall", "A", "Liam Brooks", "Lakeside YC", ""),
    ("USA 103", "Quicksilver", "A", "Olivia Chen", "Harbor SC", "Junior"),
    ("USA 104", "Second Wind", "A", "Noah Patel", "Bayview YC", "Master"),
    ("USA 105", "Rascal", "A", "Ava Thompson", "Harbor SC", ""),
    ("USA 106", "Tern", "A", "Mason Rivera", "Lakeside YC", "Master"),
    ("USA 107", "Zephyr", "A", "Sophia Nguyen", "Bayview YC", "Junior"),
    ("USA 108", "Dash", "A", "Lucas Meyer", "Lakeside YC", ""),
    ("USA 109", "Kestrel", "A", "Mia Johansson", "Harbor SC", "Master"),
    ("USA 110", "Slipstream", "A", "Ethan Walsh", "Bayview YC", ""),
]
handicap = [
    ("2041", "Puffin", "B", "Grace Miller", "Lakeside YC", "Laser,,LA"),
    ("1877", "Blue Heron", "B", "Henry Adams", "Harbor SC", "Albacore,,AL"),
    ("5520", "Sunny", "B", "Chloe Davis", "Bayview YC", "Sunfish,,SU"),
    ("3310", "Fireball", "B", "Jack Wilson", "Lakeside YC", "Fireball,,FB"),
    ("742", "Osprey", "B", "Lily Moore", "Harbor SC", "Albacore,,AL"),
    ("18", "Piper", "B", "Owen Clark", "Bayview YC", "Flying Scot,,FS,83.6,85.0,84.0,83.0,82.5"),
    ("2266", "Little Wing", "B", "Zoe Hall", "Lakeside YC", "Laser,,LA"),
    ("9013", "Sea Spray", "B", "Leo Young", "Harbor SC", "Sunfish,,SU"),
]
keel = [
    ("USA 40211", "Persistence", "C1", "Daniel King", "Lakeside YC"),
    ("USA 39820", "Night Owl", "C1", "Harper Scott", "Bayview YC"),
    ("USA 51230", "Red Sky", "C1", "Samuel Green", "Harbor SC"),
    ("USA 44101", "Calypso", "C1", "Ella Baker", "Lakeside YC"),
    ("USA 60012", "Moonshadow", "C2", "Benjamin Nelson", "Harbor SC"),
    ("USA 61220", "Wild Goose", "C2", "Aria Hill", "Bayview YC"),
    ("USA 59001", "Carpe Diem", "C2", "Logan Wright", "Lakeside YC"),
    ("USA 58877", "Far Niente", "C2", "Scarlett Lopez", "Harbor SC"),
    ("USA 62345", "Tradewind", "C2", "Jacob Torres", "Bayview YC"),
]

clubs = ["Lakeside YC", "Harbor SC", "Bayview YC"]


def email(name):
    first, last = name.lower().split()
    return f"{first}.{last}@example.org"


def write_event():
    out = []
    out.append("ConTrol;Options;;0;T3;;;X.T.TTTTTTT.... FFFTTT..F...;0;;\r\n")
    out.append(line("ConTrol", "Title", "@", "Lakeside Autumn Regatta 2026", "October 3-4, Lake Minnetonka",
                    "demo", "Results are provisional until the protest time limit has passed"))
    out.append(line("ConTrol", "Options", "@", "0", "T3", "", "0,0"))
    out.append(line("ConTrol", "Title", "A", "Laser Standard", "One Design - Low Point, 1 discard", "laser",
                    "Laser results"))
    out.append(line("ConTrol", "Options", "A", "0", "F3", "", f"{len(laser) + 1},0"))
    out.append(line("ConTrol", "Score", "A", "0", "0", "1", "", "", ""))
    out.append(line("ConTrol", "Group", "A", "Junior,Sailors under 18", "Master,Sailors 55 and over"))
    out.append(line("ConTrol", "Title", "B", "Portsmouth Handicap", "Mixed dinghies - corrected time", "pyhcp",
                    "Corrected with the club's Portsmouth numbers"))
    out.append(line("ConTrol", "Options", "B", "16", "B3", "", f"{len(handicap)},1"))
    out.append(line("ConTrol", "Title", "C", "Club Keelboats", "Two start divisions", "keel",
                    "Division 1 over 30 ft, division 2 under 30 ft"))
    out.append(line("ConTrol", "Options", "C", "64", "F3", "", f"{len(keel)},0"))
    out.append(line("ConTrol", "FleetList", "", "Dinghies,F0,AB,All dinghy fleets"))
    out.append(line("ConTrol", "FromList", "", *clubs))
    out.append(line("ConTrol", "Divisions", "", "Over 30 ft", "Under 30 ft"))
    out.append(line("ConTrol", "UserData", "", "Entry fee paid,B0", "Shirt size,I4", "Age,N3", "", "",
                    "Entry details"))
    for code, name, nums in [("LA", "Laser", "91.1,92.5,91.5,90.6,89.9"),
                             ("AL", "Albacore", "90.3,91.0,90.5,90.0,89.5"),
                             ("SU", "Sunfish", "100.6,101.5,100.9,100.2,99.8"),
                             ("FB", "Fireball", "79.6,81.0,80.1,79.2,78.5")]:
        out.append(line("ConTrol", "PortsMouth", "", code, name, nums))
    out.append("ConTrol;RaceStat;1;0,Race 1;0,Race 2;0,Race 3;0,Race 4;0,Race 5;0,Race 6;\r\n")
    for i, (sail, boat, fl, skip, club, grp) in enumerate(laser):
        letters = fl + ("," + grp if grp else "")
        user = ["T" if i % 3 else "F", ["S", "M", "L"][i % 3], str(15 + i * 4)]
        out.append(line(sail, boat, letters, skip, club, "Laser", f"{10 + i} Shore Road<br>Lakeside, MN",
                        f"555-01{i:02d}", email(skip), ",".join(user), "Charter boat" if i == 4 else ""))
    for i, (sail, boat, fl, skip, club, hc) in enumerate(handicap):
        out.append(line(sail, boat, fl, skip, club, hc, "", f"555-02{i:02d}", email(skip) if i % 4 else "",
                        "T,M," + str(30 + i)))
    for i, (sail, boat, fl, skip, club) in enumerate(keel):
        crew = "Crew of " + str(3 + i % 3)
        out.append(line(sail, boat, fl, skip + "," + crew, club, "J/30" if fl == "C1" else "J/24", "",
                        f"555-03{i:02d}", email(skip), "T,XL," + str(40 + i)))
    # A boat that also sails the handicap fleet as an extra registration.
    out.append(line("USA 111", "Stormy", "Ab", "Isla Fraser", "Lakeside YC", "Laser,,LA", "", "555-0199",
                    "isla.fraser@example.org", "T,S,17"))
    with open(os.path.join(OUT, "demo.evt"), "w", newline="") as f:
        f.write("".join(out))


WINDS = [2, 3, 4, 2, 5, 3]
DIRS = ["SW", "W", "NW", "S", "WNW", "SSW"]


def hms(h, m, s=0):
    return h * 3600 + m * 60 + s


def write_race(r):
    out = []
    day = "2026/10/03" if r <= 3 else "2026/10/04"
    start = hms(10 + (r - 1) % 3, 0)
    out.append(line("ConTrol", "", "Title", f"Race {r}", "Saturday" if r <= 3 else "Sunday", f"R{r}",
                    ["Light and shifty", "Building breeze", "Steady westerly", "Gusty", "Fresh", "Dying breeze"][r - 1]))
    out.append(line("ConTrol", "A", "CheckIn", *[b[0] for b in laser]))
    if r == 5:
        # A sailor borrows another boat for the day.
        out.append(line("CHANGE", "A", "USA 199", "USA 108", "Lucas Meyer", "Sailing a borrowed hull"))
    entries = [b[0] for b in laser] + ["USA 111"]
    body = []
    wind = str(WINDS[r - 1])
    starters = len(entries) - (1 if r == 6 else 0)  # one boat stays ashore in race 6
    body.append(line("START", "A", str(starters), f"R{r}", f"{day},{start}", "2.5,3", f"{wind},{DIRS[r-1]}",
                     ""))
    order = entries[:]
    rnd.shuffle(order)
    t = start + hms(0, 48) + rnd.randint(0, 200)
    for i, sail in enumerate(order):
        boat = "USA 199" if (r == 5 and sail == "USA 108") else sail
        status = ""
        comment = ""
        if r == 2 and i == len(order) - 1:
            status = "DNF"
        if r == 3 and i == 0:
            status = "DSQ"
            comment = "Protest by USA 104, rule 10"
        if r == 4 and sail == "USA 110":
            status = "RDG,3"
            comment = "Redress: average points"
        if r == 6 and sail == "USA 102":
            continue  # did not come to the start: scored DNC
        t += rnd.randint(5, 60)
        timef = "" if status == "DNF" else str(t)
        body.append(line(boat, "A", timef, status, comment))
    # Portsmouth fleet
    body.append(line("START", "B", str(len(handicap) + 1), f"R{r}", f"{day},{start + 600}", "2.0,2",
                     f"{wind},{DIRS[r-1]}", ""))
    hb = [b[0] for b in handicap] + ["USA 111"]
    rnd.shuffle(hb)
    t = start + 600 + hms(0, 50)
    for i, sail in enumerate(hb):
        t += rnd.randint(20, 140)
        status = "DNS" if (r == 4 and i == len(hb) - 1) else ""
        body.append(line(sail, "B", "" if status else str(t), status, ""))
    # Keelboats, both divisions in one start
    body.append(line("START", "C,12", str(len(keel)), f"R{r}", f"{day},{start + 1200}", "4.5,7",
                     f"{wind},{DIRS[r-1]}", "Divisions 1 and 2 together"))
    kb = keel[:]
    rnd.shuffle(kb)
    t = start + 1200 + hms(1, 10)
    for i, b in enumerate(kb):
        t += rnd.randint(15, 90)
        status = "OCS" if (r == 2 and i == 3) else ""
        body.append(line(b[0], b[2], str(t), status, ""))
    out.extend(body)
    with open(os.path.join(OUT, f"demo.r{r:02d}"), "w", newline="") as f:
        f.write("".join(out))


os.makedirs(OUT, exist_ok=True)
write_event()
for r in range(1, 7):
    write_race(r)
print("demo regatta written to", os.path.normpath(OUT))
print("now run: for r in 1 2 3 4 5 6; do wendax-cli resources/demo/demo.evt compute --race $r; done")
