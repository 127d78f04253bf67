#!/usr/bin/env bash
# Installs what the game needs, builds it and runs it.
#   ./run.sh [options]      the options go to the game; try --help
#   ./run.sh --build-only   leaves the optimised programs in build/
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

# Standard output is the game's alone.
install_packages game >&2
build_programs >&2
hand_back_builds

for option in "$@"; do
    if [[ $option == --build-only ]]; then exit 0; fi
done
exec "$ROOT/build/sudoku" "$@"
