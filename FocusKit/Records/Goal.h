#pragma once

#include "FocusKit/Records/GoalState.h"
#include "FocusKit/Records/TargetPeriod.h"
#include "FocusKit/Records/TargetUnit.h"

#include <QString>

#include <optional>

namespace focuskit {

/** A named intention the user works towards; one row of "goal". The record checks nothing:
    `targetAmount`, `targetLabel` and `targetPeriod` are independent of one another, and
    `targetUnit` is set even for a goal without a target. */
struct Goal
{
    QString id; // upper-case UUID text
    QString name;
    QString colorHex; // "#4CD676"
    std::optional<QString> symbol;
    std::optional<qint64> targetAmount; // none: the goal has no target
    TargetUnit targetUnit = TargetUnit::seconds;
    std::optional<QString> targetLabel; // what a count target counts ("pages")
    std::optional<TargetPeriod> targetPeriod;
    GoalState state = GoalState::active;
    qint64 sortOrder = 0;
    double createdAt = 0;
    std::optional<double> stateChangedAt; // none for a goal whose state never changed

    bool operator==(const Goal &) const = default;
};

} // namespace focuskit
