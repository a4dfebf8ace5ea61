#!/usr/bin/env bash
# The README's commands, run as a reader copies them (its ```sh block under a heading), with the
# usual umask 022:
#   uninstall <readme> <build>: after `cmake --install` into two prefixes, step 2 of Uninstalling,
#                               followed for each, leaves no installed file in either.
#   backup <readme>:            the backup of a data file is readable by its owner alone, also where
#                               an earlier backup left a copy readable by all.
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
backup)
    commands=$(block "### Backing up or copying the data file")
    [ -n "$commands" ] || fail "Backing up has no command block"
    data=$scratch/.local/share/Quillmark
    mkdir -p "$data"
    sqlite3 "$data/quillmark.sqlite" "PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES (42);" >/dev/null
    copy=$scratch/quillmark-backup.sqlite
    for earlier in none readable-by-all; do
        [ "$earlier" = none ] || chmod 644 "$copy"
        HOME=$scratch bash -euo pipefail -c "$commands" || fail "the backup command failed ($earlier before)"
        [ "$(stat -c %a "$copy")" = 600 ] || fail "the backup is mode $(stat -c %a "$copy") ($earlier before)"
        [ "$(sqlite3 "$copy" "SELECT x FROM t")" = 42 ] || fail "the backup does not hold the data ($earlier before)"
    done
    ;;
*)
    echo "usage: $0 uninstall <README.md> <build> | backup <README.md>" >&2
    exit 2
    ;;
esac
echo "PASS"
