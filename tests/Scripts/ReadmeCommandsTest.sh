#!/usr/bin/env bash
# The README's commands, run as a reader copies them (its ```sh block under a heading), with the
# usual umask 022:
#   uninstall <readme> <build>: after `cmake --install` into two prefixes, step 2 of Uninstalling,
#                               followed for each, leaves no installed file in either.
set -euo pipefail
case=$1
readme=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
umask 022

# block HEADING: the first ```sh block after the line "HEADING", its indentation taken away
block() {
    awk -v heading="$1" '
        $0 == heading { found = 1; next }
        found && !inside && /^ *```sh$/ { inside = 1; match($0, /^ */); indent = RLENGTH; next }
        inside && /^ *```$/ { exit }
        inside { print substr($0, indent + 1) }
    ' "$readme"
}

case $case in
uninstall)
    build=$3
    commands=$(block "### Uninstalling" | sed '/^prefix=/d')
    [ -n "$commands" ] || fail "Uninstalling has no command block"
    for prefix in "$scratch/first" "$scratch/second"; do
        cmake --install "$build" --prefix "$prefix" >/dev/null
    done
    for prefix in "$scratch/first" "$scratch/second"; do
        prefix=$prefix bash -euo pipefail -c "$commands" >/dev/null \
            || fail "the uninstall command failed for ${prefix#"$scratch"/}"
    done
    left=$(cd "$scratch" && find . ! -type d)
    [ -z "$left" ] || fail "files left after uninstalling: $left"
    ;;
*)
    echo "usage: $0 uninstall <README.md> <build>" >&2
    exit 2
    ;;
esac
echo "PASS"
