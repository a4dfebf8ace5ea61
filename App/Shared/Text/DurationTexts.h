#pragma once

#include "App/Shared/Text/DurationFormat.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** The duration texts for QML (`DurationTexts.clock(seconds)`) and their spoken forms, the same functions
    C++ calls. Stateless. */
class DurationTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] QString clock(double seconds) const { return formatClock(seconds); }
    Q_INVOKABLE [[nodiscard]] QString compactDuration(double seconds) const { return formatCompactDuration(seconds); }
    Q_INVOKABLE [[nodiscard]] QString minutesSeconds(double seconds) const { return formatMinutesSeconds(seconds); }
    /** `DurationTexts.figure("Focused", "2m")`: what a screen reader says of a captioned figure. */
    Q_INVOKABLE [[nodiscard]] QString figure(const QString &caption, const QString &shown) const
    {
        return spokenFigure(caption, shown);
    }
};

} // namespace quillmark
