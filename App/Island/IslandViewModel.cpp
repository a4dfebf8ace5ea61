#include "App/Island/IslandViewModel.h"

#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Text/ShownName.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"

#include <QStringList>

#include <algorithm>

namespace quillmark {

namespace {

void call(const IslandHost::Action &action)
{
    if (action)
        action();
}

} // namespace

IslandViewModel::IslandViewModel(FocusModel &model, DailyShipModel &cargo, const IslandPanel &panel,
                                 IslandHost::Actions actions, QString contactDomain, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_cargo(cargo)
    , m_panel(panel)
    , m_actions(std::move(actions))
    , m_contactDomain(std::move(contactDomain))
    , m_errors(new ErrorLine(this))
{
    m_errors->follow(m_model, {StorageAction::endSession});
    connect(m_errors, &ErrorLine::textChanged, this, &IslandViewModel::errorTextChanged);
    for (const auto change : {&FocusModel::dataFileWarningChanged, &FocusModel::sitesWarningChanged})
        connect(&m_model, change, this, [this] {
            Q_EMIT warningsChanged();
            updateDescriptions();
        });
    connect(&m_model, &FocusModel::dataFileWarningChanged, this, &IslandViewModel::dataFileWarningChanged);
    connect(&m_model, &FocusModel::sitesWarningChanged, this, &IslandViewModel::sitesWarningChanged);
    connect(&m_model.islandState(), &IslandState::islandExpandedChanged, this, [this] {
        // said while the island was closed; the user is back in it
        if (expanded())
            setAnnouncement({});
        updatePlanner(); // before the opened content that shows it is built
        Q_EMIT expandedChanged();
        Q_EMIT updateChanged();
        updateLayout();
    });
    connect(&m_model, &FocusModel::sessionChanged, this, [this] {
        if (!m_model.hasSession())
            m_errors->succeed(StorageAction::endSession); // ended, here or elsewhere: nothing is left to say
        if (running()) {
            updatePlanner();
        } else if (expanded() && !m_showsPlanner && !m_plannerCheckQueued) {
            // An end from the island closes it right after this: look again once it has.
            m_plannerCheckQueued = true;
            QMetaObject::invokeMethod(this, [this] {
                m_plannerCheckQueued = false;
                updatePlanner();
            }, Qt::QueuedConnection);
        }
        Q_EMIT sessionChanged();
        Q_EMIT updateChanged();
        advanceClock();
        // the descriptions carry the clock only while a session runs
        updateDescriptions();
    });
    connect(&m_model, &FocusModel::goalsChanged, this, &IslandViewModel::sessionChanged);
    connect(&m_model, &FocusModel::liveChanged, this, &IslandViewModel::updateLive);
    connect(&m_model.islandState(), &IslandState::islandExpandedHeightChanged, this, &IslandViewModel::updateLayout);
    connect(&m_model.islandState(), &IslandState::pendingUpdateVersionChanged, this, &IslandViewModel::updateChanged);
    connect(&m_panel, &IslandPanel::placementChanged, this, &IslandViewModel::updateLayout);
    m_clockText = formatClock(0);
    m_widths = IslandLayout::measure(m_clockText);
    updateLive();
    advanceClock();
    updatePlanner();
}

QString IslandViewModel::dataFileWarning() const
{
    return m_model.dataFileWarning();
}

QString IslandViewModel::sitesWarning() const
{
    return m_model.sitesWarning();
}

QString IslandViewModel::warnings() const
{
    QStringList all;
    for (const QString &warning : {dataFileWarning(), sitesWarning()}) {
        if (!warning.isEmpty())
            all.append(warning);
    }
    return all.join(u' ');
}

void IslandViewModel::setControlsLoaded()
{
    if (m_controlsLoaded)
        return;
    m_controlsLoaded = true;
    Q_EMIT controlsLoadedChanged();
}

void IslandViewModel::updatePlanner()
{
    const bool shows = !running() && (expanded() || m_showsPlanner);
    if (shows == m_showsPlanner)
        return;
    m_showsPlanner = shows;
    Q_EMIT showsPlannerChanged();
}

void IslandViewModel::announce(const QString &sentence)
{
    setAnnouncement({});
    setAnnouncement(sentence);
}

void IslandViewModel::setAnnouncement(const QString &sentence)
{
    if (sentence == m_announcement)
        return;
    m_announcement = sentence;
    Q_EMIT announcementChanged();
}

IslandPanel::Facts IslandViewModel::facts() const
{
    return {state(), m_widths};
}

bool IslandViewModel::expanded() const
{
    return m_model.islandState().islandExpanded();
}

bool IslandViewModel::running() const
{
    return m_model.session().has_value();
}

IslandLayout::State IslandViewModel::state() const
{
    return {expanded(), m_model.islandState().islandExpandedHeight(), running(), m_drifting};
}

void IslandViewModel::advanceClock()
{
    const auto &session = m_model.session();
    const double now = m_model.database().now();
    m_remaining = session ? SessionClock::remainingSeconds(session->startedAt, session->plannedSeconds, now) : 0;
    if (QString text = formatClock(m_remaining); text != m_clockText) {
        m_clockText = std::move(text);
        // Shaped here once per new text; the layout passes in between reuse the width.
        m_widths = IslandLayout::measure(m_clockText);
        Q_EMIT clockTextChanged();
    }
    // The spoken name changes with the whole minute and when the plan runs out, so it is only
    // composed again then.
    const double minutes = SessionClock::shownMinutes(m_remaining);
    if (minutes != m_clockMinutes || (m_remaining < 0) != m_clockOvertime) {
        m_clockMinutes = minutes;
        m_clockOvertime = m_remaining < 0;
        if (QString name = SessionClock::accessibleName(m_remaining); name != m_clockAccessibleName) {
            m_clockAccessibleName = std::move(name);
            Q_EMIT clockAccessibleNameChanged();
            // the controls' descriptions carry it; the warnings' changes update them on their own
            updateDescriptions();
        }
    }
    const double progress =
        session ? SessionClock::progressFraction(session->startedAt, session->plannedSeconds, now) : 0;
    if (progress != m_progress) {
        m_progress = progress;
        Q_EMIT progressChanged();
    }
    const int percent = session ? SessionClock::progressPercent(session->startedAt, session->plannedSeconds, now) : 0;
    if (percent != m_percent) {
        m_percent = percent;
        Q_EMIT progressPercentChanged();
    }
    updateTone();
    updateLayout();
}

void IslandViewModel::updateDescriptions()
{
    QString control = running() ? m_clockAccessibleName : QString();
    QStringList pip{warnings(), control};
    pip.removeAll(QString());
    QString pipText = pip.join(QStringLiteral(" "));
    if (control == m_controlDescription && pipText == m_pipDescription)
        return;
    m_controlDescription = std::move(control);
    m_pipDescription = std::move(pipText);
    Q_EMIT descriptionsChanged();
}

void IslandViewModel::updateLive()
{
    const auto &live = m_model.live();
    const bool drifting = live && !live->timeline.empty() && live->timeline.back().kind == focuskit::RunKind::drift;
    if (drifting != m_drifting) {
        m_drifting = drifting;
        Q_EMIT driftingChanged();
        updateTone();
    }
    const StatsSteps steps = live ? StatsSteps{true, compactDurationStep(live->focused), compactDurationStep(live->drift),
                                               live->interruptions}
                                  : StatsSteps{};
    if (steps != m_statsSteps) {
        m_statsSteps = steps;
        Stats stats;
        if (live) {
            stats = {true,
                     formatCompactDuration(live->focused),
                     formatCompactDuration(live->drift),
                     QString::number(live->interruptions),
                     tr("Focused, %1").arg(spokenWholeMinutes(live->focused)),
                     tr("Drift, %1").arg(spokenWholeMinutes(live->drift))};
        }
        if (stats != m_stats) {
            m_stats = std::move(stats);
            Q_EMIT statsChanged();
        }
    }
    updateLayout();
}

void IslandViewModel::updateTone()
{
    const SessionClock::Tone tone = SessionClock::tone(m_remaining, m_drifting);
    const bool overtime = m_remaining < 0;
    if (tone == m_tone && overtime == m_overtime)
        return;
    m_tone = tone;
    m_overtime = overtime;
    Q_EMIT clockToneChanged();
}

void IslandViewModel::updateLayout()
{
    const auto &placement = m_panel.placement();
    if (!placement)
        return;
    const IslandLayout::State current = state();
    const IslandLayout::Sides sides = IslandLayout::sides(placement->metrics, current, m_widths);
    const double height = IslandLayout::islandHeight(placement->metrics, current);
    const double offset = IslandLayout::islandRect(placement->metrics, sides, height).left() - placement->frame.left();
    if (placement->metrics == m_metrics && sides == m_sides && height == m_islandHeight && offset == m_leadingOffset)
        return;
    m_metrics = placement->metrics;
    m_sides = sides;
    m_islandHeight = height;
    m_leadingOffset = offset;
    Q_EMIT layoutChanged();
}

QColor IslandViewModel::clockColor() const
{
    switch (m_tone) {
    case SessionClock::Tone::drift:
        return Palette::driftText;
    case SessionClock::Tone::overtime:
        return Palette::overtime;
    case SessionClock::Tone::primary:
        break;
    }
    return Palette::textPrimary;
}

QString IslandViewModel::progressAccessibleValue() const
{
    return SessionClock::progressAccessibleValue(m_percent);
}

QFont IslandViewModel::runningClockFont() const
{
    QFont font = clockFont();
    font.setPixelSize(48);
    font.setWeight(QFont::DemiBold);
    return font;
}

QString IslandViewModel::sessionTitle() const
{
    const auto &session = m_model.session();
    if (!session)
        return {};
    if (session->title && !session->title->trimmed().isEmpty())
        return shownName(*session->title);
    if (const auto goal = m_model.goalOfSession(*session))
        return shownName(goal->name);
    return tr("Focus session");
}

QString IslandViewModel::stopLine() const
{
    const auto &session = m_model.session();
    if (!session)
        return {};
    return session->hardStop ? tr("Stops automatically when time is up") : tr("Keep going when time is up");
}

QString IslandViewModel::updateVersion() const
{
    return shownName(m_model.islandState().pendingUpdateVersion().value_or(QString()));
}

bool IslandViewModel::showsUpdateBanner() const
{
    return expanded() && !running() && m_model.islandState().pendingUpdateVersion().has_value();
}

QString IslandViewModel::contactHelp() const
{
    return tr("Open the contact page at %1").arg(m_contactDomain);
}

void IslandViewModel::reportExpandedContentHeight(double implicitHeight)
{
    // The natural height, not the rendered one: a view that fills the island would never shrink.
    m_model.islandState().setIslandExpandedHeight(std::clamp(implicitHeight, IslandLayout::minExpandedHeight,
                                               IslandState::maxIslandExpandedHeight));
}

void IslandViewModel::toggle() { call(m_actions.onToggle); }
void IslandViewModel::endSession() { call(m_actions.onEndSession); }
void IslandViewModel::openDashboard() { call(m_actions.onOpenDashboard); }
void IslandViewModel::openCargoSession(const QString &sessionId)
{
    if (!m_actions.onOpenCargoSession)
        return;
    const std::vector<focuskit::Session> &sessions = m_cargo.shipSessions();
    const auto found = std::find_if(sessions.begin(), sessions.end(),
                                    [&](const focuskit::Session &session) { return session.id == sessionId; });
    if (found == sessions.end())
        return;
    // A copy: the action collapses the island, and what follows may reload the cargo.
    const focuskit::Session session = *found;
    m_actions.onOpenCargoSession(session);
}

void IslandViewModel::exploreCargoDay(double day)
{
    if (m_actions.onExploreCargoDay)
        m_actions.onExploreCargoDay(focuskit::CalendarDay::dateOf(day, m_cargo.calendar()));
}

void IslandViewModel::openSettings() { call(m_actions.onOpenSettings); }
void IslandViewModel::installUpdate() { call(m_actions.onInstallUpdate); }
void IslandViewModel::quit() { call(m_actions.onQuit); }

void IslandViewModel::contact()
{
    if (contactAvailable())
        call(m_actions.onContact);
}

} // namespace quillmark
