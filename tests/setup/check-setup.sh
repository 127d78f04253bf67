#!/usr/bin/env bash
# Checks what scripts/common.sh tells someone who cannot install, what a run as root leaves in another user's clone,
# and that a build with nothing to do says nothing. Runs as root, for it plays another user too.
set -euo pipefail
((EUID == 0)) || { echo "Skipped: this needs root, to play another user"; exit 77; }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0

fail() {
    printf 'FAILED: %s\n' "$1" >&2
    failures=$((failures + 1))
}

# expect WHAT TEXT PART   fails unless the text holds the part.
expect() {
    [[ $2 == *"$3"* ]] || fail "$1"$'\n'"  expected to find: $3"$'\n'"  in:"$'\n'"$2"
}

# A clone of the scripts alone, owned by nobody, whose [game] lists an installed and a missing package, beside stand-ins
# for the package tools: dpkg knows only the first, apt-get lists what the second brings, and sudo refuses.
clone=$work/clone
mkdir -p "$clone/scripts" "$work/bin"
cp "$source_dir/scripts/common.sh" "$clone/scripts/"
printf '[game]\nthere-already\nnot-there-yet\n' >"$clone/scripts/packages.txt"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
[ "$3" = there-already ] && echo installed || echo not-installed
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
case "$*" in
    -s*) echo "Inst not-there-yet (1 Debian:12 [amd64])"; echo "Inst its-library (1 Debian:12 [amd64])" ;;
    *--print-uris*) echo "'http://example.com/a.deb' a.deb 2500000 MD5Sum:0" ;;
    *) echo "Installed $*" ;;
esac
EOF
printf '#!/bin/sh\nexit 1\n' >"$work/bin/sudo"
chmod 755 "$work/bin/"*
chown -R nobody: "$clone"
as_nobody() {
    (cd "$clone" && setpriv --reuid=nobody --regid=nogroup --clear-groups -- env PATH="$work/bin:$PATH" HOME="$clone" \
        bash -c 'set -euo pipefail; source scripts/common.sh; "$@"' setup "$@")
}

# Without root: the missing package, what comes with it and its size, then the one line for root, and nothing installed.
if told=$(as_nobody install_packages game 2>&1); then fail "installing without root ends well"; fi
expect "the missing package is named" "$told" "Missing: not-there-yet"
expect "what comes with it is listed before sudo is tried" "${told%%root*}" "brings 2 packages, 2.5MB to download"
expect "the line for root installs exactly what is missing" "$told" \
    "sudo sh -c 'apt-get update && apt-get install -y --no-install-recommends not-there-yet'"
[[ $told != *Installed* ]] || fail "apt-get installs without root"

# Root builds in nobody's clone: what it leaves there goes back to nobody at the end.
mkdir -p "$clone/build/CMakeFiles" "$clone/build-asan"
touch "$clone/build/.ninja_log" "$clone/build/CMakeFiles/rules.ninja" "$clone/build-asan/CMakeCache.txt"
ln -s ../assets "$clone/build/assets"
(source "$clone/scripts/common.sh")
[[ -z $(find "$clone" ! -user nobody) ]] || fail "root keeps $(find "$clone" ! -user nobody)"

# A folder that an older run as root left: nobody is told how to mend it, and the build stops.
chown root: "$clone/build/.ninja_log"
if told=$(as_nobody build release OFF sudoku 2>&1); then fail "a build in a folder of root's ends well"; fi
expect "the foreign file is named" "$told" "such as $clone/build/.ninja_log"
expect "the one line for root mends it" "$told" "sudo sh -c 'chown -R nobody: \"$clone/build\"'"

# Ninja's words for an up-to-date build are dropped, and a build's steps and errors kept.
filtered() { (source "$clone/scripts/common.sh" && quiet_build_output <<<"$1"); }
expect "an up-to-date build says nothing" \
    "[$(filtered $'[0/2] Re-checking globbed directories...\nninja: no work to do.')]" "[]"
failed_build=$'[1/2] Building CXX object a.o\nFAILED: a.o\na.cpp:1: error'
expect "a build shows its steps and errors" \
    "$(filtered $'[0/2] Re-checking globbed directories...\n'"$failed_build")" "$failed_build"

((failures == 0)) || exit 1
echo "All setup checks passed"
