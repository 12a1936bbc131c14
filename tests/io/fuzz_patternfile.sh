#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# Runs the pattern file fuzzer for a bounded time, seeded with the preset
# library. Usage: fuzz_patternfile.sh FUZZER SEED_DIR WORK_DIR [SECONDS]
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=${4:-20}

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
# New inputs go to the first folder; the preset folder is only read.
exec "$fuzzer" "$work/corpus" "$seeds" -max_total_time="$seconds" -max_len=128 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1
