#!/usr/bin/env bash
# Installs what the tests need, checks the formatting, builds, and runs every test under ASan and UBSan.
# Options go to ctest: ./test.sh -R Json
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$ROOT"

install_packages game tests

echo "Checking the formatting (clang-format -i FILE mends it)"
find src tests tools benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror

build asan ON all
build_programs

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir build-asan --parallel "$(job_count)" --output-on-failure --no-tests=error "$@"
