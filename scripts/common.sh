# What run.sh and test.sh share. Sourced, not run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PROGRAMS=(sudoku sudoku-drive sudoku-generate sudoku-library sudoku-look)

# Prints the packages of the named groups of packages.txt.
packages_of() {
    local group
    for group in "$@"; do
        awk -v heading="[$group]" '/^\[/ { wanted = ($0 == heading); next } wanted && /^[a-z]/' \
            "$ROOT/scripts/packages.txt"
    done
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Says once why not when packages cannot be installed. Asks for sudo's password up front, before apt's output goes to
# its log.
may_install() {
    ((EUID == 0)) && return 0
    if ! command -v sudo >/dev/null; then
        echo "Installing needs root, and there is no sudo. Run this script once as root." >&2
        return 1
    fi
    sudo -v || { echo "Installing needs root, and sudo refused. Run this script once as root." >&2; return 1; }
}

# Runs one step of the installation with its output in the log, and shows the log's end if it fails.
apt_step() {
    local title=$1 log=$2
    shift 2
    echo "  $title"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq -o Dpkg::Use-Pty=0 "$@" >>"$log" 2>&1 && return 0
    echo "That failed. The end of $log:" >&2
    tail -n 25 "$log" >&2
    return 1
}

# Installs whatever is missing of the named groups, one line for each step.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt-get. If the build fails, install what scripts/packages.txt lists." >&2
        return
    fi
    local package missing=()
    for package in $(packages_of "$@"); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    may_install || return 1
    echo "Installing ${missing[*]}"
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/sudoku-packages.XXXXXX")
    apt_step "Refreshing the package lists" "$log" update ||
        echo "The package lists were not refreshed; trying with the old ones." >&2
    local install=(install -y --no-install-recommends)
    apt_step "Downloading" "$log" "${install[@]}" --download-only "${missing[@]}" || return 1
    apt_step "Unpacking and setting up" "$log" "${install[@]}" "${missing[@]}" || return 1
    rm -f "$log"
}

# One job for each core, as far as the memory allows a gigabyte for each.
job_count() {
    awk -v cores="$(nproc)" '/^MemTotal:/ { fit = int($2 / 1e6); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' \
        /proc/meminfo
}

# build PRESET TESTS TARGET...   where TESTS is ON or OFF
build() (
    local preset=$1 tests=$2
    shift 2
    cd "$ROOT"
    cmake --preset "$preset" -DSUDOKU_TESTS="$tests" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "$@"
)

# The tests and benchmarks are left out of the build folder only while their libraries are missing.
build_programs() {
    local tests=OFF
    if is_installed libgmock-dev && is_installed libbenchmark-dev; then tests=ON; fi
    build release "$tests" "${PROGRAMS[@]}"
}
