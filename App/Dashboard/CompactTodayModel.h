#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** What the compact dashboard's today block shows of a snapshot; notifies only on a change. */
class CompactTodayModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates its card models")
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed FINAL)
    Q_PROPERTY(QString focusedText READ focusedText NOTIFY changed FINAL)
    Q_PROPERTY(QString qualityText READ qualityText NOTIFY changed FINAL)
    Q_PROPERTY(QString sessionsText READ sessionsText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLogged READ hasLogged NOTIFY changed FINAL)
    Q_PROPERTY(double focusedShare READ focusedShare NOTIFY changed FINAL)
    Q_PROPERTY(QString loggedText READ loggedText NOTIFY changed FINAL)
    Q_PROPERTY(QString driftText READ driftText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsRunning READ showsRunning NOTIFY changed FINAL)

public:
    explicit CompactTodayModel(QObject *parent = nullptr);

    void show(const focuskit::DashboardSnapshot &snapshot, const QTimeZone &zone);

    [[nodiscard]] const QString &dateText() const { return m_texts.dateText; }
    [[nodiscard]] const QString &focusedText() const { return m_texts.focusedText; }
    [[nodiscard]] const QString &qualityText() const { return m_texts.qualityText; }
    [[nodiscard]] const QString &sessionsText() const { return m_texts.sessionsText; }
    /** Whether the bar has its red and green layers (anything logged). */
    [[nodiscard]] bool hasLogged() const { return m_texts.hasLogged; }
    [[nodiscard]] double focusedShare() const { return m_texts.focusedShare; }
    [[nodiscard]] const QString &loggedText() const { return m_texts.loggedText; }
    [[nodiscard]] const QString &driftText() const { return m_texts.driftText; }
    [[nodiscard]] bool showsRunning() const { return m_texts.showsRunning; }

Q_SIGNALS:
    void changed();

private:
    struct Texts {
        QString dateText;
        QString focusedText;
        QString qualityText;
        QString sessionsText;
        bool hasLogged = false;
        double focusedShare = 0;
        QString loggedText;
        QString driftText;
        bool showsRunning = false;

        bool operator==(const Texts &) const = default;
    };

    Texts m_texts;
};

} // namespace quillmark
