#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers
# Start-up beside its yardsticks, in one run: the time to the main window
# mapped and painted on an X server (Xvfb with a session bus, as on a desktop,
# median of RUNS starts, 30 unless set), and the instructions the same starts
# take (callgrind, offscreen, where nothing else runs), at 100 % and 150 %.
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

times() { # scale, then the JSON file
    QT_SCALE_FACTOR=$1 hyperfine -N --warmup 5 --runs "$runs" --export-json "$2" \
        "${benches[@]}" >/dev/null
}
instructions() {
    local b
    for b in "${benches[@]}"; do
        # shellcheck disable=SC2086 # a bench and its argument
        QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=offscreen \
            valgrind --tool=callgrind --callgrind-out-file=/dev/null $b 2>&1 |
            sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
    done
}
report() { # scale, the JSON file, then the four instruction counts
    /usr/bin/python3 - "$@" <<'PY'
import json, sys
scale, results = sys.argv[1], json.load(open(sys.argv[2]))["results"]
empty, text, controls, main = (r["median"] * 1e3 for r in results)
ei, ti, ci, mi = (int(n) / 1e6 for n in sys.argv[3:7])
print(f"at {float(scale) * 100:.0f} %:")
print(f"  {'':32} {'time (median)':>14} {'instructions':>13}")
for name, t, i in (("empty window", empty, ei), ("window with one line of text", text, ti),
                   ("yardstick: same controls, cells", controls, ci), ("Fretloom", main, mi)):
    print(f"  {name:32} {t:11.1f} ms {i:11.1f} M")
print(f"  Fretloom against the yardstick: {main / controls:.2f} in time, {mi / ci:.2f} in instructions")
PY
}

start_xvfb
for scale in 1 1.5; do
    json=$bench/startup-$scale.json
    times "$scale" "$json"
    # shellcheck disable=SC2046 # four counts
    report "$scale" "$json" $(instructions "$scale")
done
