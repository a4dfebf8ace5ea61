#pragma once

#include "FocusKit/Records/EnumText.h"

#include <QString>

namespace focuskit {

/** One piece of advice of the focus-patterns card; identified by its headline. */
struct Advice
{
    /** What the interface may offer to do about the advice. */
    struct Action
    {
        enum class Kind { none, setDefaultDuration, quitBeforeStarting };
        Kind kind = Kind::none;
        /** setDefaultDuration: the new default session length. */
        double seconds = 0;
        /** quitBeforeStarting: the app or website, as a thief names it. */
        QString identity;
        QString label;

        static Action none() { return {}; }
        static Action setDefaultDuration(double seconds) { return {Kind::setDefaultDuration, seconds, {}, {}}; }
        static Action quitBeforeStarting(const QString &identity, const QString &label)
        {
            return {Kind::quitBeforeStarting, 0, identity, label};
        }

        friend bool operator==(const Action &, const Action &) = default;
    };

    enum class Confidence { solid, low };

    QString headline;
    QString evidence;
    Action action;
    Confidence confidence = Confidence::solid;
    /** How many runs or breaks the rule looked at. */
    int sampleSize = 0;

    friend bool operator==(const Advice &, const Advice &) = default;
};

template<>
struct EnumCases<Advice::Confidence>
{
    static constexpr std::array cases{
        std::pair{Advice::Confidence::solid, "solid"},
        std::pair{Advice::Confidence::low, "low"},
    };
};

} // namespace focuskit
