#!/usr/bin/env bash
# Builds the optimised programs, runs every benchmark, and ends with a table of each figure beside its target.
#   scripts/speed.sh [STARTS [STILL_SECONDS]]   how often the windowed game is started, how long a still screen is watched
# The windowed game runs on $DISPLAY, or on an Xvfb of its own when there is none, which outlives its clients as a
# desktop's X server does.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"

install_packages game tests
build release ON sudoku sudoku-drive sudoku-benchmarks sudoku-launch-figures

reports=$(mktemp -d)
server=
cleanup() {
    [[ -n $server ]] && kill "$server" 2>/dev/null
    rm -rf "$reports"
}
trap cleanup EXIT

# The memory benchmark runs alone, since a process keeps what earlier benchmarks used.
build/sudoku-benchmarks --benchmark_filter=-MemoryInA9x9Game | tee "$reports/benchmarks"
build/sudoku-benchmarks --benchmark_filter=MemoryInA9x9Game | tee "$reports/memory"

if [[ -z ${DISPLAY:-} ]]; then
    for number in $(seq 90 199); do
        [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        server=$!
        export DISPLAY=:$number
        for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$number ]] && break; sleep 0.1; done
        break
    done
fi
build/sudoku-launch-figures "$@" | tee "$reports/window"

echo
echo "| figure | measured | target | |"
echo "|---|---|---|---|"
cat "$reports"/* | grep '^| '
