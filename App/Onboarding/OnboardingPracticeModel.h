#pragma once

#include "FocusKit/Base/Clock.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>


namespace quillmark {

/**
 * The practice island of the welcome step: a pretend session that stores nothing. Two pretend
 * apps (Notes is focus, Videos is drift), a planner opened from Pip, and a clock that counts the
 * practice down once a second from the injected clock.
 *
 * It starts eight minutes into 25 (17:00 left, 32 % done). The goal text is the flow's, handed in
 * (the text field writes it to the flow, which outlives this model). The welcome step makes one
 * each time it shows, so the practice starts over and its timer runs only then. Main thread only.
 */
class OnboardingPracticeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString goal READ goal WRITE setGoal NOTIFY goalChanged FINAL)
    Q_PROPERTY(bool planning READ planning WRITE setPlanning NOTIFY planningChanged FINAL)
    Q_PROPERTY(bool drifting READ drifting WRITE setDrifting NOTIFY driftingChanged FINAL)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY minutesChanged FINAL)
    Q_PROPERTY(double startedAt READ startedAt NOTIFY startedAtChanged FINAL)
    Q_PROPERTY(QString clockText READ clockText NOTIFY timeChanged FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY timeChanged FINAL)
    Q_PROPERTY(double islandWidth READ islandWidth NOTIFY islandChanged FINAL)
    Q_PROPERTY(QString pipMood READ pipMood NOTIFY driftingChanged FINAL)
    Q_PROPERTY(bool showsDriftTag READ showsDriftTag NOTIFY islandChanged FINAL)
    Q_PROPERTY(QString deskTitle READ deskTitle NOTIFY goalChanged FINAL)
    Q_PROPERTY(QString deskSubtitle READ deskSubtitle NOTIFY driftingChanged FINAL)
    Q_PROPERTY(bool canStart READ canStart NOTIFY goalChanged FINAL)

public:
    static constexpr int tickMilliseconds = 1000;
    static constexpr double startingElapsedSeconds = 480;
    static constexpr int startingMinutes = 25;

    /** On the system clock. */
    explicit OnboardingPracticeModel(QObject *parent = nullptr);
    explicit OnboardingPracticeModel(focuskit::Clock now, QObject *parent = nullptr);

    [[nodiscard]] QString goal() const { return m_goal; }
    void setGoal(const QString &goal);
    [[nodiscard]] bool planning() const { return m_planning; }
    void setPlanning(bool planning);
    [[nodiscard]] bool drifting() const { return m_drifting; }
    void setDrifting(bool drifting);
    [[nodiscard]] int minutes() const { return m_minutes; }
    /** Changes the length only: the start stays, so the clock jumps to the new length at once. */
    void setMinutes(int minutes);
    [[nodiscard]] double startedAt() const { return m_startedAt; }

    /** Seconds left, never below 0 (not a number counts as 0). */
    [[nodiscard]] double remainingSeconds() const;
    /** Elapsed share of the planned length, 0 to 1 (not a number counts as 0). */
    [[nodiscard]] double progress() const;
    /** The remaining time as the island's clock shows it (17:00, 1:00:00, 0:00). */
    [[nodiscard]] QString clockText() const;
    /** 326 while planning, else 280 while drifting, else 246. */
    [[nodiscard]] double islandWidth() const;
    [[nodiscard]] QString pipMood() const;
    [[nodiscard]] bool showsDriftTag() const { return m_drifting && !m_planning; }
    /** The goal as typed, or the fallback when it has no characters at all. */
    [[nodiscard]] QString deskTitle() const;
    [[nodiscard]] QString deskSubtitle() const;
    /** The goal has something besides white space. */
    [[nodiscard]] bool canStart() const;

    Q_INVOKABLE void togglePlanning() { setPlanning(!m_planning); }
    /** Starts the practice now, back on focus, planner closed; nothing without a goal. */
    Q_INVOKABLE void start();
    /** Reads the clock again (the timer does this once a second). */
    Q_INVOKABLE void tick();

Q_SIGNALS:
    void goalChanged();
    void planningChanged();
    void driftingChanged();
    void minutesChanged();
    void startedAtChanged();
    void timeChanged();
    void islandChanged();

private:
    focuskit::Clock m_clock;
    QString m_goal;
    bool m_planning = false;
    bool m_drifting = false;
    int m_minutes = startingMinutes;
    double m_startedAt = 0;
    double m_now = 0;
    QTimer m_timer;
};

} // namespace quillmark
