#!/usr/bin/env python3
"""Writes delta_t.tsv: ΔT = TT − UT1 in seconds by decimal year, from the tables of the npm package
astronomia (MIT licence, © 2013 Sonia Keys, © 2016 Commenthol), which gathers the observed values of
the U.S. Naval Observatory: half-yearly up to 1973, monthly from 1973 to 2023. The package's
prediction table is left out: it starts almost a second below the last observation.

    npm install --prefix /tmp/deltat astronomia@4.3.0
    python3 db/calendar/extract_delta_t.py /tmp/deltat/node_modules/astronomia > db/calendar/delta_t.tsv
"""
import json
import subprocess
import sys

FIRST_YEAR = 1880.0  # a margin before the first solar term of 1900

def tables(package):
    script = "const m = require(process.argv[1] + '/data/deltat.js'); console.log(JSON.stringify(m.default || m));"
    return json.loads(subprocess.check_output(["node", "-e", script, package]))

def points(t):
    step = (t["last"] - t["first"]) / (len(t["table"]) - 1)
    return [(t["first"] + i * step, v) for i, v in enumerate(t["table"])]

def main():
    d = tables(sys.argv[1])
    data = points(d["data"])
    rows = [p for p in points(d["historic"]) if FIRST_YEAR <= p[0] < data[0][0]]
    rows += data
    print("# ΔT = TT − UT1 in seconds: observed values of the U.S. Naval Observatory (half-yearly to 1973,")
    print("# monthly from 1973 to 2023), as gathered by npm astronomia")
    print("# 4.3.0 (MIT). Made by db/calendar/extract_delta_t.py; see db/README.md.")
    print("year\tdelta_t")
    for year, value in rows:
        print(f"{year:.4f}\t{value:.3f}")

if __name__ == "__main__":
    main()
