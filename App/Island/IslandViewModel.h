#pragma once

#include "App/Island/IslandLayout.h"
#include "App/Island/IslandPanel.h"
#include "App/Island/SessionClock.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/ErrorLine.h"
#include "App/Shell/Windows/IslandHost.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace quillmark {

class FocusModel;

/**
 * What the island's views show, computed from the focus model and the window's placement: the
 * island's sides and size in its current state, Pip's mood, the clock and progress of a running
 * session, the running view's texts, and the update banner. QML only binds to it.
 *
 * The island host advances the clock once a second (advanceClock(), from the coordinator's tick),
 * and the view model has no timer of its own. Each property notifies only when its value changed,
 * so a second of a running session touches only the clock text and the progress (and the live
 * figures when their text changes): nothing re-lays out or re-shapes what stayed the same.
 * Actions go to the island host's actions. Main thread only.
 */
class IslandViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island host")
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY sessionChanged FINAL)
    Q_PROPERTY(bool drifting READ drifting NOTIFY driftingChanged FINAL)
    Q_PROPERTY(bool controlsLoaded READ controlsLoaded NOTIFY controlsLoadedChanged FINAL)
    Q_PROPERTY(bool showsPlanner READ showsPlanner NOTIFY showsPlannerChanged FINAL)

    Q_PROPERTY(double notchWidth READ notchWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double notchHeight READ notchHeight NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double pipSize READ pipSize NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double leading READ leading NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double trailing READ trailing NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double outerPadding READ outerPadding NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double islandWidth READ islandWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double islandHeight READ islandHeight NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double leadingOffset READ leadingOffset NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double cornerRadius READ cornerRadius NOTIFY expandedChanged FINAL)
    Q_PROPERTY(double maxExpandedHeight READ maxExpandedHeight NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double expandedWidth READ expandedWidth CONSTANT FINAL)
    Q_PROPERTY(double expandedPadding READ expandedPadding CONSTANT FINAL)
    Q_PROPERTY(double progressHeight READ progressHeight CONSTANT FINAL)

    Q_PROPERTY(QString clockText READ clockText NOTIFY clockTextChanged FINAL)
    Q_PROPERTY(QColor clockColor READ clockColor NOTIFY clockToneChanged FINAL)
    Q_PROPERTY(QString clockAccessibleName READ clockAccessibleName NOTIFY clockAccessibleNameChanged FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged FINAL)
    Q_PROPERTY(QString progressAccessibleValue READ progressAccessibleValue NOTIFY progressPercentChanged FINAL)

    Q_PROPERTY(QString sessionTitle READ sessionTitle NOTIFY sessionChanged FINAL)
    Q_PROPERTY(QString stopLine READ stopLine NOTIFY sessionChanged FINAL)
    Q_PROPERTY(bool hasLive READ hasLive NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString focusedText READ focusedText NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString driftText READ driftText NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString focusedSpoken READ focusedSpoken NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString driftSpoken READ driftSpoken NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString interruptionsText READ interruptionsText NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged FINAL)
    Q_PROPERTY(QString announcement READ announcement NOTIFY announcementChanged FINAL)
    Q_PROPERTY(QString dataFileWarning READ dataFileWarning NOTIFY dataFileWarningChanged FINAL)
    Q_PROPERTY(QString sitesWarning READ sitesWarning NOTIFY sitesWarningChanged FINAL)
    Q_PROPERTY(QString warnings READ warnings NOTIFY warningsChanged FINAL)
    Q_PROPERTY(QString controlDescription READ controlDescription NOTIFY descriptionsChanged FINAL)
    Q_PROPERTY(QString pipDescription READ pipDescription NOTIFY descriptionsChanged FINAL)

    Q_PROPERTY(QFont driftTagFont READ driftTagFont CONSTANT FINAL)
    Q_PROPERTY(QFont clockFont READ clockFont CONSTANT FINAL)
    Q_PROPERTY(QFont runningClockFont READ runningClockFont CONSTANT FINAL)

    Q_PROPERTY(QString updateVersion READ updateVersion NOTIFY updateChanged FINAL)
    Q_PROPERTY(bool showsUpdateBanner READ showsUpdateBanner NOTIFY updateChanged FINAL)
    Q_PROPERTY(quillmark::DailyShipModel *cargo READ cargo CONSTANT FINAL)
    Q_PROPERTY(bool contactAvailable READ contactAvailable CONSTANT FINAL)
    Q_PROPERTY(QString contactHelp READ contactHelp CONSTANT FINAL)

public:
    /** cargo: the island's cargo model, which outlives this one.
        contactDomain: the product site's domain; empty while there is none (no Contact shows). */
    IslandViewModel(FocusModel &model, DailyShipModel &cargo, const IslandPanel &panel, IslandHost::Actions actions,
                    QString contactDomain, QObject *parent = nullptr);

    /** What the window's layout pass needs: the state and the measured texts. */
    [[nodiscard]] IslandPanel::Facts facts() const;

    [[nodiscard]] bool expanded() const;
    [[nodiscard]] bool running() const;
    [[nodiscard]] bool drifting() const { return m_drifting; }
    /** Whether the collapsed island's controls, which its first picture does not show (Pip's
        button), are built. Their types load after that picture; an island opened before builds
        them at once, as its view binds them to `expanded` too. */
    [[nodiscard]] bool controlsLoaded() const { return m_controlsLoaded; }
    void setControlsLoaded();
    /** Whether the opened island has its planner: made once the island is open without a
        session, kept while it fades out as it closes, gone while a session runs. A session that
        ends with the island open brings the planner a turn later, and only if the island is still
        open then: the end from the island closes it in the same turn, and a planner made for the
        fading content would hold back the report's first frame. */
    [[nodiscard]] bool showsPlanner() const { return m_showsPlanner; }

    [[nodiscard]] double notchWidth() const { return m_metrics.notchWidth.value_or(0); }
    [[nodiscard]] double notchHeight() const { return m_metrics.notchHeight; }
    [[nodiscard]] double pipSize() const { return IslandLayout::pipSize(m_metrics); }
    [[nodiscard]] double leading() const { return m_sides.leading; }
    [[nodiscard]] double trailing() const { return m_sides.trailing; }
    [[nodiscard]] double outerPadding() const { return m_sides.outerPadding; }
    [[nodiscard]] double islandWidth() const { return m_sides.leading + notchWidth() + m_sides.trailing; }
    [[nodiscard]] double islandHeight() const { return m_islandHeight; }
    [[nodiscard]] double leadingOffset() const { return m_leadingOffset; }
    /** The outline's bottom corners, as the window's shape has them. */
    [[nodiscard]] double cornerRadius() const { return IslandLayout::cornerRadius(state()); }
    /** The tallest expanded content the island makes room for on its screen. */
    [[nodiscard]] double maxExpandedHeight() const { return IslandLayout::expandedHeightLimit(m_metrics, running()); }
    /** The expanded content's width and its inset from either side (IslandLayout). */
    [[nodiscard]] static double expandedWidth() { return IslandLayout::expandedWidth; }
    [[nodiscard]] static double expandedPadding() { return IslandLayout::expandedPadding; }
    /** The progress row's height while a session runs. */
    [[nodiscard]] static double progressHeight() { return IslandLayout::runningExtra; }

    [[nodiscard]] QString clockText() const { return m_clockText; }
    [[nodiscard]] QColor clockColor() const;
    /** The clock as a screen reader hears it, in whole minutes ("Time remaining, 24 minutes"):
        changes once a minute, and when the plan runs out. */
    [[nodiscard]] QString clockAccessibleName() const { return m_clockAccessibleName; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] QString progressAccessibleValue() const;

    /** The fonts the island measures in, so it draws in them too. */
    [[nodiscard]] QFont driftTagFont() const { return IslandLayout::driftTagFont(); }
    [[nodiscard]] QFont clockFont() const { return IslandLayout::clockFont(); }
    /** The running view's large clock: 48 px semibold, tabular digits. */
    [[nodiscard]] QFont runningClockFont() const;

    [[nodiscard]] QString sessionTitle() const;
    [[nodiscard]] QString stopLine() const;
    [[nodiscard]] bool hasLive() const { return m_stats.hasLive; }
    [[nodiscard]] QString focusedText() const { return m_stats.focused; }
    [[nodiscard]] QString driftText() const { return m_stats.drift; }
    /** The figures as a screen reader hears them, in whole minutes ("Focused, 12 minutes"). */
    [[nodiscard]] QString focusedSpoken() const { return m_stats.focusedSpoken; }
    [[nodiscard]] QString driftSpoken() const { return m_stats.driftSpoken; }
    [[nodiscard]] QString interruptionsText() const { return m_stats.interruptions; }
    /** Why the island's own last write failed (ending the session), until one succeeds. */
    [[nodiscard]] QString errorText() const { return m_errors->text(); }
    /** That nothing is saved while the data file is gone; empty while it is in place. */
    [[nodiscard]] QString dataFileWarning() const;
    /** That the session's websites cannot be seen in the browser in front; empty otherwise. */
    [[nodiscard]] QString sitesWarning() const;
    /** Both warnings, as the collapsed island's mark on Pip stands for them; empty without one. */
    [[nodiscard]] QString warnings() const;
    /** While a session runs, the clock as heard, which the island's controls carry as their
        description: a screen reader's where-am-I then tells the time left from any of them. Empty
        without a session. */
    [[nodiscard]] QString controlDescription() const { return m_controlDescription; }
    /** Pip's button's description: the warnings, then controlDescription. */
    [[nodiscard]] QString pipDescription() const { return m_pipDescription; }
    /** A sentence for a screen reader to speak as it appears (the island's notification); empty
        when there is none. Cleared when the island opens. */
    [[nodiscard]] QString announcement() const { return m_announcement; }
    /** Shows `sentence` as the announcement, hiding any earlier one first, so that it is heard
        even when it repeats the last. */
    void announce(const QString &sentence);

    [[nodiscard]] QString updateVersion() const;
    [[nodiscard]] bool showsUpdateBanner() const;
    [[nodiscard]] DailyShipModel *cargo() const { return &m_cargo; }
    [[nodiscard]] bool contactAvailable() const { return !m_contactDomain.isEmpty(); }
    [[nodiscard]] QString contactHelp() const;

    /** Reads the time again: the clock, its width and colour, and the progress. The island host
        calls it every second. */
    void advanceClock();

    /** IslandLayout::animationStep, for the island's animated place and size. */
    Q_INVOKABLE [[nodiscard]] double animationStep(double value, double target, double ratio) const
    {
        return IslandLayout::animationStep(value, target, ratio);
    }

    /** The expanded content's natural height; kept as the island state's height, 260 to 576. */
    Q_INVOKABLE void reportExpandedContentHeight(double implicitHeight);

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void endSession();
    Q_INVOKABLE void openDashboard();
    /** Opens the report of the cargo's session `sessionId`; an id no longer among the cargo's
        sessions (a reload came between) does nothing. */
    Q_INVOKABLE void openCargoSession(const QString &sessionId);
    /** Opens the dashboard on the calendar day of the instant `day` (seconds). */
    Q_INVOKABLE void exploreCargoDay(double day);
    Q_INVOKABLE void contact();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void installUpdate();
    Q_INVOKABLE void quit();

Q_SIGNALS:
    void expandedChanged();
    void sessionChanged();
    void driftingChanged();
    void controlsLoadedChanged();
    void showsPlannerChanged();
    void statsChanged();
    void layoutChanged();
    void clockTextChanged();
    void clockAccessibleNameChanged();
    void clockToneChanged();
    void progressChanged();
    void progressPercentChanged();
    void updateChanged();
    void errorTextChanged();
    void dataFileWarningChanged();
    void sitesWarningChanged();
    void warningsChanged();
    void announcementChanged();
    void descriptionsChanged();

private:
    /** The running view's figures, as shown. */
    struct Stats
    {
        bool hasLive = false;
        QString focused;
        QString drift;
        QString interruptions;
        QString focusedSpoken;
        QString driftSpoken;

        bool operator==(const Stats &) const = default;
    };
    /** What the figures are made from (compactDurationStep): equal steps give equal figures. */
    struct StatsSteps
    {
        bool hasLive = false;
        std::int64_t focused = 0;
        std::int64_t drift = 0;
        qint64 interruptions = 0;

        bool operator==(const StatsSteps &) const = default;
    };

    void setAnnouncement(const QString &sentence);
    void updatePlanner();
    void updateLive();
    void updateTone();
    void updateLayout();
    void updateDescriptions();
    [[nodiscard]] IslandLayout::State state() const;

    FocusModel &m_model;
    DailyShipModel &m_cargo;
    const IslandPanel &m_panel;
    IslandHost::Actions m_actions;
    QString m_contactDomain;
    ErrorLine *m_errors;
    NotchGeometry::Metrics m_metrics;
    IslandLayout::Sides m_sides;
    double m_islandHeight = 0;
    double m_leadingOffset = 0;
    // What the last tick showed; the text widths are measured when the clock text changes.
    QString m_clockText;
    QString m_clockAccessibleName;
    double m_clockMinutes = -1;
    bool m_clockOvertime = false;
    IslandLayout::TextWidths m_widths;
    double m_remaining = 0;
    SessionClock::Tone m_tone = SessionClock::Tone::primary;
    bool m_overtime = false;
    double m_progress = 0;
    int m_percent = 0;
    bool m_drifting = false;
    bool m_controlsLoaded = false;
    bool m_showsPlanner = false;
    bool m_plannerCheckQueued = false;
    Stats m_stats;
    // The figures follow the live outcome each second, yet change at most once a minute after the
    // first: they are composed again only when their steps moved.
    StatsSteps m_statsSteps;
    QString m_announcement;
    QString m_controlDescription;
    QString m_pipDescription;
};

} // namespace quillmark
