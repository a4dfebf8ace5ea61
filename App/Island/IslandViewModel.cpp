#include "App/Island/IslandViewModel.h"

#include "App/Island/SessionClock.h"
#include "App/Shared/DurationFormat.h"
#include "App/Shared/Palette.h"
#include "App/Shell/DailyShipModel.h"
#include "App/Shell/FocusModel.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"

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
    connect(&m_model, &FocusModel::dataFileGoneChanged, this, &IslandViewModel::dataFileWarningChanged);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &IslandViewModel::advanceClock);
    connect(&m_model, &FocusModel::islandExpandedChanged, this, [this] {
        Q_EMIT expandedChanged();
        Q_EMIT updateChanged();
        updateLayout();
    });
    connect(&m_model, &FocusModel::sessionChanged, this, [this] {
        if (!m_model.hasSession())
            m_errors->succeed(StorageAction::endSession); // ended, here or elsewhere: nothing is left to say
        Q_EMIT sessionChanged();
        Q_EMIT updateChanged();
        advanceClock();
    });
    connect(&m_model, &FocusModel::goalsChanged, this, &IslandViewModel::sessionChanged);
    connect(&m_model, &FocusModel::liveChanged, this, [this] {
        Q_EMIT liveChanged();
        updateLayout();
    });
    connect(&m_model, &FocusModel::islandExpandedHeightChanged, this, &IslandViewModel::updateLayout);
    connect(&m_model, &FocusModel::pendingUpdateVersionChanged, this, &IslandViewModel::updateChanged);
    connect(&m_panel, &IslandPanel::placementChanged, this, &IslandViewModel::updateLayout);
    advanceClock();
}

QString IslandViewModel::dataFileWarning() const
{
    return m_model.dataFileWarning();
}

IslandPanel::Facts IslandViewModel::facts() const
{
    return {state(), IslandLayout::measure(m_clockText)};
}

bool IslandViewModel::expanded() const
{
    return m_model.islandExpanded();
}

bool IslandViewModel::running() const
{
    return m_model.session().has_value();
}

bool IslandViewModel::drifting() const
{
    const auto &live = m_model.live();
    return live && !live->timeline.empty() && live->timeline.back().kind == focuskit::RunKind::drift;
}

IslandLayout::State IslandViewModel::state() const
{
    return {expanded(), m_model.islandExpandedHeight(), running(), drifting()};
}

void IslandViewModel::advanceClock()
{
    const auto &session = m_model.session();
    if (session && !m_clock.isActive())
        m_clock.start();
    else if (!session)
        m_clock.stop();
    m_now = m_model.database().now();
    m_remaining = session ? SessionClock::remainingSeconds(session->startedAt, session->plannedSeconds, m_now) : 0;
    m_clockText = formatClock(m_remaining);
    Q_EMIT clockChanged();
    updateLayout();
}

void IslandViewModel::updateLayout()
{
    const auto &placement = m_panel.placement();
    if (!placement)
        return;
    const IslandLayout::State current = state();
    const IslandLayout::Sides sides = IslandLayout::sides(placement->metrics, current, facts().widths);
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
    switch (SessionClock::tone(m_remaining, drifting())) {
    case SessionClock::Tone::drift:
        return Palette::driftText;
    case SessionClock::Tone::overtime:
        return Palette::overtime;
    case SessionClock::Tone::primary:
        break;
    }
    return Palette::textPrimary;
}

QString IslandViewModel::clockAccessibleLabel() const
{
    return SessionClock::accessibleLabel(m_remaining);
}

double IslandViewModel::progress() const
{
    const auto &session = m_model.session();
    if (!session)
        return 0;
    return SessionClock::progressFraction(session->startedAt, session->plannedSeconds, m_now);
}

QString IslandViewModel::progressAccessibleValue() const
{
    const auto &session = m_model.session();
    const int percent = session ? SessionClock::progressPercent(session->startedAt, session->plannedSeconds, m_now) : 0;
    return SessionClock::progressAccessibleValue(percent);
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
        return *session->title;
    if (const auto goal = m_model.goalOfSession(*session))
        return goal->name;
    return QStringLiteral("Focus session");
}

QString IslandViewModel::stopLine() const
{
    const auto &session = m_model.session();
    if (!session)
        return {};
    return session->hardStop ? tr("Stops automatically when time is up") : tr("Keep going when time is up");
}

bool IslandViewModel::hasLive() const
{
    return m_model.live().has_value();
}

QString IslandViewModel::focusedText() const
{
    return hasLive() ? formatCompactDuration(m_model.live()->focused) : QString();
}

QString IslandViewModel::driftText() const
{
    return hasLive() ? formatCompactDuration(m_model.live()->drift) : QString();
}

QString IslandViewModel::interruptionsText() const
{
    return hasLive() ? QString::number(m_model.live()->interruptions) : QString();
}

QString IslandViewModel::updateVersion() const
{
    return m_model.pendingUpdateVersion().value_or(QString());
}

bool IslandViewModel::showsUpdateBanner() const
{
    return expanded() && !running() && m_model.pendingUpdateVersion().has_value();
}

QString IslandViewModel::contactHelp() const
{
    return QStringLiteral("Open the contact page at ") + m_contactDomain;
}

void IslandViewModel::reportExpandedContentHeight(double implicitHeight)
{
    // The natural height, not the rendered one: a view that fills the island would never shrink.
    m_model.setIslandExpandedHeight(std::clamp(implicitHeight, IslandLayout::minExpandedHeight,
                                               IslandLayout::maxExpandedHeight));
}

void IslandViewModel::toggle() { call(m_actions.onToggle); }
void IslandViewModel::endSession() { call(m_actions.onEndSession); }
void IslandViewModel::startedSession() { call(m_actions.onStartSession); }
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
