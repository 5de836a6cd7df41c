#!/usr/bin/env python3
"""Compares the solar terms and the start of the luck cycles with two independent calendar engines,
the npm packages lunar-javascript and tyme4ts, run under node by bench/luck_side_by_side.js.

    python3 bench/luck_side_by_side.py --package DIR [--cli build/bin/jiaming-cli] [--births 3000]

DIR is a folder with both packages installed (npm install --prefix DIR lunar-javascript tyme4ts).
Prints, for the terms of 1901-2099, how many moments are equal to the second and the largest
difference; for random births (fixed seed), how often our start (classic and by minutes) has the same
years, and the same day of the start, as theirs, and the largest difference in days.
"""
import argparse
import datetime
import json
import os
import random
import subprocess
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPT = os.path.join(ROOT, "bench", "luck_side_by_side.js")


def node(package, args, stdin=""):
    env = dict(os.environ, NODE_PATH=os.path.join(package, "node_modules"))
    return subprocess.run(["node", SCRIPT] + args, input=stdin, capture_output=True, text=True, check=True, env=env).stdout


def moment(text):
    return datetime.datetime.strptime(text, "%Y-%m-%d %H:%M:%S")


def compare_terms(cli, package, first, last):
    ours = {}
    for year in range(first, last + 1):
        out = subprocess.run([cli, "terms", str(year)], capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            name, when = line.split("\t")
            ours[(year, name)] = moment(when)
    for column, label in ((2, "lunar-javascript"), (3, "tyme4ts")):
        diffs = []
        for line in node(package, ["--terms", str(first), str(last)]).splitlines():
            f = line.split("\t")
            diffs.append(abs((moment(f[column]) - ours[(int(f[0]), f[1])]).total_seconds()))
        diffs.sort()
        equal = sum(d == 0 for d in diffs)
        print(f"terms {first}-{last} vs {label}: {len(diffs)} terms, equal to the second {equal} "
              f"({100 * equal / len(diffs):.1f} %), within 1 s {sum(d <= 1 for d in diffs)}, "
              f"median {diffs[len(diffs) // 2]:.0f} s, largest {diffs[-1]:.0f} s")


def our_start(cli, birth, method):
    y, m, d, h, mi, sex = birth
    out = subprocess.run([cli, "pillars", "--date", f"{y:04d}-{m:02d}-{d:02d}", "--hour", str(h), "--minute", str(mi),
                          "--sex", "男" if sex else "女", "--luck", method], capture_output=True, text=True, check=True).stdout
    line = [l for l in out.splitlines() if l.startswith("起运\t")][0].split("\t")[1]
    age, date = line.split("，于")
    years = int(age.split("岁")[0])
    day = datetime.datetime.strptime(date.replace("交运", ""), "%Y年%m月%d日").date()
    return years, day


def compare_starts(cli, package, count):
    rng = random.Random(27)
    births = []
    while len(births) < count:
        day = datetime.date(1901, 3, 1) + datetime.timedelta(days=rng.randrange(72000))
        births.append((day.year, day.month, day.day, rng.randrange(24), rng.randrange(60), rng.randrange(2)))
    theirs = [json.loads(l) for l in node(package, [], "\n".join(" ".join(map(str, b)) for b in births)).splitlines()]
    with ThreadPoolExecutor(2) as pool:
        classic = list(pool.map(lambda b: our_start(cli, b, "classic"), births))
        minutes = list(pool.map(lambda b: our_start(cli, b, "minutes"), births))
    for ours, key, label in ((classic, "lj1", "classic vs lunar-javascript method 1"),
                             (minutes, "lj2", "by minutes vs lunar-javascript method 2"),
                             (minutes, "tySect2", "by minutes vs tyme4ts minute method"),
                             (minutes, "tyDefault", "by minutes vs tyme4ts default")):
        same_years = same_day = 0
        largest = 0
        for (years, day), t in zip(ours, theirs):
            their_day = datetime.date.fromisoformat(t[key][4])
            same_years += years == t[key][0]
            same_day += day == their_day
            largest = max(largest, abs((day - their_day).days))
        print(f"{label}: {count} births, same years {100 * same_years / count:.1f} %, "
              f"same start day {100 * same_day / count:.1f} %, largest difference {largest} days")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cli", default=os.path.join(ROOT, "build", "bin", "jiaming-cli"))
    p.add_argument("--package", required=True)
    p.add_argument("--births", type=int, default=3000)
    a = p.parse_args()
    compare_terms(a.cli, a.package, 1901, 2099)
    compare_starts(a.cli, a.package, a.births)


if __name__ == "__main__":
    main()
