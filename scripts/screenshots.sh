#!/usr/bin/env bash
# Remakes the README's screenshots under docs/screenshots/ with build/sudoku-drive (./run.sh --build-only builds it).
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"

shots=docs/screenshots
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$shots"

# Each tour starts as a player who has answered the first question and left the first game.
drive() {
    local name=$1
    shift
    {
        printf 'wait 3\npress newbee_often\nwait 2\npress close\nwait 1\nkey escape\nwait 2\n'
        (($# == 0)) || printf '%s\n' "$@"
        printf 'shot %s/%s.png\n' "$ROOT/$shots" "$name"
    } | build/sudoku-drive --data-dir "$data/$name" --seed 3 --now 2026-03-09T12:00:00 --size 360x640 |
        grep '"ok":false' && { echo "The tour for $name went astray" >&2; exit 1; } || true
}

drive home
drive game 'press new_game' 'wait 1' 'press difficulty_medium' 'wait 6' 'press cell_4_4' 'wait 0.5'
drive killer 'press killer' 'wait 7'
drive bricks 'press bricks' 'wait 3'
