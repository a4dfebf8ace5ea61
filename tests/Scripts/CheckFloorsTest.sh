#!/usr/bin/env bash
# scripts/check-floors over a small tree of its own: a legal tree passes; a file that uses a floor
# above its own fails, whether by a rooted include, a bare one, or a QML type (a QML file's, or a
# C++ one registered under its own or another name); a type named only in a comment or a string
# is no use.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

put() { mkdir -p "$(dirname "$tree/$1")"; printf '%s\n' "$2" >"$tree/$1"; }

put FocusKit/Records/Goal.h '#pragma once'
put App/Shared/Mascot.qml 'import QtQuick
Item {}'
put App/Shell/Coordinator.h '#pragma once
#include "FocusKit/Records/Goal.h"'
put App/Island/IslandView.qml 'import QtQuick
Item { Mascot {} }'
put App/Island/OutlineItem.h '#pragma once
class Helper;
class OutlineItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Outline)
};'
put App/Island/IslandModel.h '#pragma once
#include "App/Shell/Coordinator.h"
class IslandModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
};'
put App/Session/SessionView.qml 'import QtQuick
// not IslandView, whose place this once was
Item { objectName: "IslandView"; property string kind: '"'"'Outline'"'"' }'

expect() { # expect pass|fail NAME: runs the check on the tree as it is now
    local outcome=pass
    "$check" "$tree" 2>"$tree.err" || outcome=fail
    if [ "$outcome" != "$1" ]; then
        echo "FAIL: $2: check-floors gave $outcome, expected $1" >&2
        cat "$tree.err" >&2
        failures=$((failures + 1))
    fi
}

expect pass "a legal tree"

breach() { # breach FILE CONTENT NAME: the tree with FILE added fails, and passes again without it
    put "$1" "$2"
    expect fail "$3"
    rm "$tree/$1"
    expect pass "$3, removed again"
}
breach App/Platform/Display.cpp '#include "App/Shell/Coordinator.h"' "a rooted include of a floor above"
breach App/Platform/Display.cpp '#include "Coordinator.h"' "a bare include of our header"
breach FocusKit/Records/Session.h '#include "App/Shell/Coordinator.h"' "FocusKit including App"
breach App/Session/SessionPip.qml 'import QtQuick
Item { IslandView {} }' "a QML file of a floor above"
breach App/Session/SessionRim.qml 'import QtQuick
Item { Outline {} }' "a QML_NAMED_ELEMENT type of a floor above"
breach App/Shared/Badge.qml 'import QtQuick
Item { property IslandModel model }' "a QML_ELEMENT type of a floor above"
breach App/Later/Thing.qml 'import QtQuick
Item {}' "a folder without a floor"

rm -f "$tree.err"
[ "$failures" -eq 0 ] && echo "PASS"
exit "$failures"
