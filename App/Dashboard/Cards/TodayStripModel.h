#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** What the today strip shows of a snapshot: today's totals and whether a session runs. */
class TodayStripModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates the today strip's model")
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY contentChanged FINAL)
    /** Five maps with "label", "value", "color" and "detail" (empty for none). */
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY contentChanged FINAL)
    Q_PROPERTY(double barFraction READ barFraction NOTIFY contentChanged FINAL)
    Q_PROPERTY(QColor barTrackColor READ barTrackColor NOTIFY contentChanged FINAL)

public:
    explicit TodayStripModel(QObject *parent = nullptr);

    /** Notifies once, and only when something shown differs. */
    void setToday(const focuskit::RangeQuery::Totals &totals, bool running);

    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QVariantList tiles() const;
    [[nodiscard]] double barFraction() const;
    [[nodiscard]] QColor barTrackColor() const;

Q_SIGNALS:
    void contentChanged();

private:
    focuskit::RangeQuery::Totals m_totals;
    bool m_running = false;
};

} // namespace quillmark
