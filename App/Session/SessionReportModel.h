#pragma once

#include "App/Session/SessionAppListModel.h"
#include "App/Session/SessionBarListModel.h"
#include "App/Session/SessionReceiptListModel.h"
#include "App/Session/SessionTimeline.h"
#include "FocusKit/Focus/SessionOutcome.h"
#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/Session.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quillmark {

/**
 * Everything the report of one session shows, computed once from the values it is given (the
 * report reads no storage): header texts, the quality ring, the stat tiles, the timeline's axis
 * and bars, the apps and websites, the receipt. `now` ends the axis of a session without an end.
 * The only state is whether the app list shows all and the receipt is expanded, both starting false.
 */
class SessionReportModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report window creates its model")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)
    Q_PROPERTY(double qualityFraction READ qualityFraction CONSTANT FINAL)
    Q_PROPERTY(QString qualityText READ qualityText CONSTANT FINAL)
    Q_PROPERTY(QString qualityAccessibleName READ qualityAccessibleName CONSTANT FINAL)
    Q_PROPERTY(QString focusedText READ focusedText CONSTANT FINAL)
    Q_PROPERTY(QString driftText READ driftText CONSTANT FINAL)
    Q_PROPERTY(QString interruptionsText READ interruptionsText CONSTANT FINAL)
    Q_PROPERTY(QString bestStretchText READ bestStretchText CONSTANT FINAL)
    Q_PROPERTY(QString totalText READ totalText CONSTANT FINAL)
    Q_PROPERTY(QStringList tickLabels READ tickLabels CONSTANT FINAL)
    Q_PROPERTY(QList<focuskit::Segment> segments READ segments CONSTANT FINAL)
    Q_PROPERTY(quillmark::SessionBarListModel *bars READ bars CONSTANT FINAL)
    Q_PROPERTY(quillmark::SessionAppListModel *apps READ apps CONSTANT FINAL)
    Q_PROPERTY(quillmark::SessionReceiptListModel *receipt READ receipt CONSTANT FINAL)
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged FINAL)
    Q_PROPERTY(QString savedText READ savedText NOTIFY savedChanged FINAL)

public:
    SessionReportModel(const focuskit::Session &session, const std::optional<focuskit::Goal> &goal,
                       const focuskit::SessionOutcome &outcome, double now,
                       const QTimeZone &zone = QTimeZone::systemTimeZone(), QObject *parent = nullptr);

    /** The session's title, even empty; else the goal's name; else "Session". */
    [[nodiscard]] const QString &title() const { return m_title; }
    /** The window's title in the taskbar: "Chapter 3 · Session report", or "Session report" for a
        session with no title of its own and no goal (or a blank one). */
    [[nodiscard]] const QString &windowTitle() const { return m_windowTitle; }
    /** "Tue 3 Mar · 14:05 · Finished" ("Ended early" only for endedEarly). */
    [[nodiscard]] const QString &subtitle() const { return m_subtitle; }
    /** Focused over focused + drift, clamped to 0..1; 0 without logged time. */
    [[nodiscard]] double qualityFraction() const { return m_qualityFraction; }
    /** "75%", or "—" without logged time. */
    [[nodiscard]] const QString &qualityText() const { return m_qualityText; }
    /** "75 percent focused", or "No activity recorded". */
    [[nodiscard]] const QString &qualityAccessibleName() const { return m_qualityAccessibleName; }
    [[nodiscard]] const QString &focusedText() const { return m_focusedText; }
    [[nodiscard]] const QString &driftText() const { return m_driftText; }
    [[nodiscard]] const QString &interruptionsText() const { return m_interruptionsText; }
    [[nodiscard]] const QString &bestStretchText() const { return m_bestStretchText; }
    /** Focused, drift and away time together. */
    [[nodiscard]] const QString &totalText() const { return m_totalText; }
    /** The axis' five clock times, or none for a span that is not positive. */
    [[nodiscard]] QStringList tickLabels() const;
    [[nodiscard]] const QList<focuskit::Segment> &segments() const { return m_segments; }
    [[nodiscard]] SessionBarListModel *bars() const { return m_bars; }
    [[nodiscard]] SessionAppListModel *apps() const { return m_apps; }
    [[nodiscard]] SessionReceiptListModel *receipt() const { return m_receipt; }
    /** Whether the session is in the data file the next start opens; true unless told otherwise. */
    [[nodiscard]] bool saved() const { return m_saved; }
    void setSaved(bool saved);
    /** The footer's words: "Session saved", or why it is not. */
    [[nodiscard]] QString savedText() const;

    /** Where the tick label `index` starts on an axis `axisWidth` wide. */
    Q_INVOKABLE double tickLabelX(int index, double axisWidth, double labelWidth) const;
    /** "Done": asks the window's owner to close it. */
    Q_INVOKABLE void done();

Q_SIGNALS:
    void closeRequested();
    void savedChanged();

private:
    QString m_title;
    QString m_windowTitle;
    QString m_subtitle;
    double m_qualityFraction = 0;
    QString m_qualityText;
    QString m_qualityAccessibleName;
    QString m_focusedText;
    QString m_driftText;
    QString m_interruptionsText;
    QString m_bestStretchText;
    QString m_totalText;
    QList<SessionTimeline::Tick> m_ticks;
    QList<focuskit::Segment> m_segments;
    SessionBarListModel *m_bars;
    SessionAppListModel *m_apps;
    SessionReceiptListModel *m_receipt;
    bool m_saved = true;
};

} // namespace quillmark
