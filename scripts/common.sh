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

# The one line that runs the shell command as root, for someone who may.
as_root_line() {
    if command -v sudo >/dev/null; then echo "sudo sh -c '$1'"; else echo "su -c '$1'"; fi
}

# Lists what installing the packages brings, dependencies included, and how much it downloads. Needs no root; with
# package lists that are missing or too old it says so instead.
show_what_comes() {
    local options=(install --no-install-recommends "$@") simulated coming bytes noun=packages
    if ! simulated=$(apt-get -s "${options[@]}" 2>/dev/null); then
        echo "  (apt-get cannot tell yet what they bring along: the package lists are refreshed first)"
        return
    fi
    coming=$(awk '/^Inst / { print $2 }' <<<"$simulated")
    bytes=$(apt-get -qq --print-uris "${options[@]}" 2>/dev/null | awk '{ sum += $3 } END { print sum + 0 }') || bytes=0
    (($(wc -l <<<"$coming") > 1)) || noun=package
    ((bytes > 0)) && bytes=$(numfmt --to=si --suffix=B "$bytes") || bytes=nothing
    echo "Installing them brings $(wc -l <<<"$coming") $noun, $bytes to download:"
    fmt -w 118 <<<"$coming" | sed 's/^/  /'
}

# Says why not, and what root would run, when packages cannot be installed. Asks for sudo's password up front, before
# apt's output goes to its log.
may_install() {
    ((EUID == 0)) && return 0
    if ! command -v sudo >/dev/null; then
        echo "Installing them needs root, and there is no sudo." >&2
    elif sudo -v; then
        return 0
    else
        echo "Installing them needs root, and sudo refused." >&2
    fi
    echo "Someone with root can install them with this one line, then run $0 again:" >&2
    echo "  $(as_root_line "apt-get update && apt-get install -y --no-install-recommends $*")" >&2
    return 1
}

# Runs one step of the installation with its output in the log, and shows the log's end if it fails.
apt_step() {
    local title=$1 log=$2
    shift 2
    echo "  $title"
    # Waits its turn while another program installs.
    local quietly=(-qq -o Dpkg::Use-Pty=0 -o DPkg::Lock::Timeout=300)
    as_root env DEBIAN_FRONTEND=noninteractive apt-get "${quietly[@]}" "$@" >>"$log" 2>&1 && return 0
    echo "That failed. The end of $log:" >&2
    tail -n 25 "$log" >&2
    return 1
}

# Installs whatever is missing of the named groups, one line for each step, having shown what it will install.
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
    echo "Missing: ${missing[*]}"
    show_what_comes "${missing[@]}"
    may_install "${missing[@]}" || return 1
    echo "Installing them"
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

# The build folders that the scripts make, which a run as root must leave to the clone's owner.
BUILD_FOLDERS=(build build-asan)

# The first file under the folder that belongs to someone else, if any.
foreign_file() {
    find "$1" ! -user "$2" -print -quit 2>/dev/null
}

# Root gives what it built in someone else's clone back to them, who could not otherwise rebuild it. Anyone else is
# told how to mend a build folder that such a run left behind.
hand_back_builds() {
    local owner folder
    owner=$(stat -c %u "$ROOT")
    for folder in "${BUILD_FOLDERS[@]/#/$ROOT/}"; do
        [[ -n $(foreign_file "$folder" "$owner") ]] || continue
        if ((EUID == 0)); then
            chown -R -h "$owner:$(stat -c %g "$ROOT")" "$folder"
        elif ((EUID == owner)); then
            echo "$folder holds files that are not yours, such as $(foreign_file "$folder" "$owner")," >&2
            echo "left by a run as root. Someone with root can give them back with this one line," \
                "then run $0 again:" >&2
            echo "  $(as_root_line "chown -R $(id -un): \"$folder\"")" >&2
            return 1
        fi
    done
}

if ((EUID == 0)); then
    trap hand_back_builds EXIT
    # Nor does root leave anything in another user's home, such as ccache's files.
    [[ $(stat -c %u "${HOME:-}" 2>/dev/null) == 0 ]] || HOME=~root
fi

# Ninja's output, less what it says when there is nothing to build. On a terminal each step's line replaces the last,
# as ninja's own do.
quiet_build_output() {
    local line stepping=0 width
    width=$(tput cols 2>/dev/null || echo 80)
    while IFS= read -r line; do
        case $line in
            '['*'] Re-checking globbed directories...' | 'ninja: no work to do.') continue ;;
        esac
        if [[ -t 1 && $line =~ ^\[[0-9]+/[0-9]+\]\  ]]; then
            printf '\r\e[K%s' "${line:0:width-1}"
            stepping=1
        else
            ((stepping == 0)) || printf '\n'
            stepping=0
            printf '%s\n' "$line"
        fi
    done
    ((stepping == 0)) || printf '\n'
}

# build PRESET TESTS TARGET...   where TESTS is ON or OFF
build() (
    local preset=$1 tests=$2
    shift 2
    cd "$ROOT"
    hand_back_builds
    cmake --preset "$preset" -DSUDOKU_TESTS="$tests" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "$@" |
        quiet_build_output
)

# The tests and benchmarks are left out of the build folder only while their libraries are missing.
build_programs() {
    local tests=OFF
    if is_installed libgmock-dev && is_installed libbenchmark-dev; then tests=ON; fi
    build release "$tests" "${PROGRAMS[@]}"
}
