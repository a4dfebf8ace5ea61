#!/usr/bin/env bash
# scripts/setup, with apt-get, apt and sudo replaced by stand-ins that record their calls and fail.
#   provisioned: on a machine provisioned by setup (CI runs it before the tests), setup again, in
#                either mode, calls neither apt-get nor sudo: every name it lists is a real package
#                that is installed.
#   missing:     with dpkg answering that nothing is installed, setup goes to apt and fails when
#                apt fails.
set -euo pipefail
case=$1
setup=$2
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
for tool in apt-get apt sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 100\n' "$tool" "$fake" >"$fake/$tool"
    chmod +x "$fake/$tool"
done

case $case in
provisioned)
    for mode in "" --program; do
        if ! PATH="$fake:$PATH" "$setup" $mode; then
            echo "FAIL: scripts/setup $mode failed on a provisioned machine" >&2
            exit 1
        fi
    done
    if [ -s "$fake/calls" ]; then
        echo "FAIL: scripts/setup went to apt on a provisioned machine:" >&2
        cat "$fake/calls" >&2
        exit 1
    fi
    ;;
missing)
    mkdir "$fake/empty"
    printf '#!/bin/sh\nexit 0\n' >"$fake/empty/dpkg-query"
    chmod +x "$fake/empty/dpkg-query"
    if PATH="$fake/empty:$fake:$PATH" "$setup" --program 2>/dev/null; then
        echo "FAIL: scripts/setup succeeded although apt failed" >&2
        exit 1
    fi
    grep -q "apt-get" "$fake/calls" || { echo "FAIL: nothing installed, yet no apt-get" >&2; exit 1; }
    ;;
*)
    echo "usage: $0 provisioned|missing <scripts/setup>" >&2
    exit 2
    ;;
esac
echo "PASS"
