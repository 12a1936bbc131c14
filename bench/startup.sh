#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers
# Start-up beside its yardsticks, in one run: the time to the main window
# mapped and painted on an X server (Xvfb with a session bus, as on a desktop;
# the median of RUNS starts, 30 unless set), and the instructions the same
# starts take (callgrind, offscreen, where nothing else runs), at 100 % and
# 150 %.
# The program starts as installed, from BUILD-FOLDER/bench/installed, in a
# user's pattern folder already prepared; the yardstick reads its pictures
# from the working folder. Usage: startup.sh BUILD-FOLDER
set -euo pipefail
build=$1 runs=${RUNS:-30}
bench=$build/bench
source "$(dirname "$0")/../scripts/lib/common.sh"
export FRETLOOM_SHORT_VERSION
FRETLOOM_SHORT_VERSION=$(short_version "$build")
source "$(dirname "$0")/../tests/support/xvfb.sh"

installed=$bench/installed
rm -rf "$installed"
cmake --install "$build" --prefix "$installed" >/dev/null
export XDG_DATA_HOME=$bench/user-data
rm -rf "$XDG_DATA_HOME"
cd "$installed/share/fretloom/pictures"

# The benches, in the order of the table: an empty window, the window with
# one line of text, the yardstick of the main window's structure, the program.
benches=("$bench/bench_empty_window" "$bench/bench_text_window" "$bench/bench_controls_window"
    "$bench/bench_startup $installed/bin")
# The first start prepares the pattern folder; the starts timed find it ready.
QT_QPA_PLATFORM=offscreen "$bench/bench_startup" "$installed/bin"

# Starts the four benches in turn, RUNS rounds after five unmeasured ones,
# timing each start as a whole process: wall time and processor time (user and
# system). In turn rather than each RUNS times over, so a machine that slows
# down meanwhile slows them all alike; the ratio to the yardstick is the
# median of each round's own ratio. Then the instructions of each, offscreen.
report() { # scale
    QT_SCALE_FACTOR=$1 /usr/bin/python3 - "$1" "$runs" "${benches[@]}" <<'PY'
import os, resource, shlex, statistics, subprocess, sys, time
scale, runs, benches = float(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]

def start(bench):
    # The X server is still busy with the last window for a moment after its
    # process ends, and would slow this start down.
    time.sleep(0.3)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    began = time.perf_counter()
    subprocess.run(shlex.split(bench), check=True, stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - began
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime
    return wall * 1e3, cpu * 1e3

for _ in range(5):
    for bench in benches:
        start(bench)
rounds = []
for round in range(runs):
    # Every other round goes the other way, so no bench always follows the same one.
    order = range(len(benches)) if round % 2 == 0 else reversed(range(len(benches)))
    times = {i: start(benches[i]) for i in order}
    rounds.append([times[i] for i in range(len(benches))])

def instructions(bench):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                          *shlex.split(bench)], env=env, capture_output=True, text=True).stderr
    return int(out.split("Collected : ")[1].split()[0]) / 1e6

counts = [instructions(bench) for bench in benches]
names = ["empty window", "window with one line of text", "yardstick: same controls, cells",
         "Fretloom"]
print(f"at {scale * 100:.0f} % ({runs} starts each, in turn):")
print(f"  {'':32} {'wall (median)':>14} {'processor':>11} {'instructions':>13}")
for i, name in enumerate(names):
    wall = statistics.median(r[i][0] for r in rounds)
    cpu = statistics.median(r[i][1] for r in rounds)
    print(f"  {name:32} {wall:11.1f} ms {cpu:8.1f} ms {counts[i]:11.1f} M")
wall_ratio = statistics.median(r[3][0] / r[2][0] for r in rounds)
cpu_ratio = statistics.median(r[3][1] / r[2][1] for r in rounds)
print(f"  Fretloom against the yardstick: {wall_ratio:.2f} in wall time, "
      f"{cpu_ratio:.2f} in processor time, {counts[3] / counts[2]:.2f} in instructions")
PY
}

start_xvfb
for scale in 1 1.5; do
    report "$scale"
done
