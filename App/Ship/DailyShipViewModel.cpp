#include "App/Ship/DailyShipViewModel.h"

#include "App/Shared/Text/DateText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Ship/SessionCargoSummary.h"
#include "App/Shell/Models/SessionDisplayTitle.h"
#include "App/Ship/CargoCoins.h"
#include "App/Ship/CargoFooter.h"
#include "App/Ship/CargoShipScene.h"
#include "App/Ship/CoinsPanel.h"
#include "App/Ship/ShipCargoCube.h"
#include "App/Ship/ShipDrawing.h"
#include "FocusKit/Rollups/CalendarDay.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quillmark {

namespace {

QStringList idsOf(const std::vector<focuskit::Session> &sessions)
{
    QStringList ids;
    ids.reserve(qsizetype(sessions.size()));
    for (const focuskit::Session &session : sessions)
        ids.append(session.id);
    return ids;
}

} // namespace

DailyShipViewModel::DailyShipViewModel(QObject *parent)
    : QObject(parent)
{
}

void DailyShipViewModel::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    Q_EMIT hintChanged();
}

QString DailyShipViewModel::shippedDescription() const
{
    return withHint(tr("Explore every session from this day"));
}

QString DailyShipViewModel::cubeDescription() const
{
    return withHint(tr("Open session details"));
}

QString DailyShipViewModel::withHint(const QString &own) const
{
    return m_hint.isEmpty() ? own : tr("%1. %2").arg(own, m_hint);
}

void DailyShipViewModel::setModel(DailyShipModel *model)
{
    if (model == m_model)
        return;
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    m_hover = {};
    m_hoveredSessionId.reset();
    if (m_model) {
        connect(m_model, &DailyShipModel::shipSessionsChanged, this, &DailyShipViewModel::recompute);
        connect(m_model, &DailyShipModel::shipErrorChanged, this, &DailyShipViewModel::recompute);
        connect(m_model, &DailyShipModel::runningChanged, this, &DailyShipViewModel::recompute);
        connect(m_model, &DailyShipModel::refreshedAtChanged, this, &DailyShipViewModel::recompute);
        connect(m_model, &DailyShipModel::selectedShipDayChanged, this, &DailyShipViewModel::dayChanged);
    }
    recompute();
    Q_EMIT modelChanged();
}

void DailyShipViewModel::dayChanged()
{
    m_hoveredSessionId.reset();
    recompute();
}

void DailyShipViewModel::recompute()
{
    State state;
    QList<CargoSessionRow> cubeRows;
    QList<CargoSessionRow> listRows;
    if (m_model) {
        const DailyShipModel &model = *m_model;
        const focuskit::Calendar &calendar = model.calendar();
        const double now = model.now();
        const QLocale locale;
        const std::vector<focuskit::Session> &sessions = model.shipSessions();
        const std::optional<focuskit::Session> running = model.runningForShownDay();

        if (m_hover.setSessionIds(idsOf(sessions)))
            m_hoveredSessionId = m_hover.hoveredId();

        state.today = focuskit::CalendarDay::dateOf(now, calendar);
        state.shownDate = focuskit::CalendarDay::dateOf(model.shownDay(), calendar);
        state.showsToday = state.shownDate == state.today;
        state.dateLabel = state.showsToday ? tr("Today") : DateText::dateBySkeleton(state.shownDate, u"MMMd"_s, locale);
        state.spokenDate = locale.toString(state.shownDate, QLocale::LongFormat);
        state.errorText = model.shipErrorText();

        state.hasRunning = running.has_value();
        const int capacity = CargoShipScene::capacity(running);
        if (const auto slot = CargoShipScene::loadingSlot(qsizetype(sessions.size()), state.hasRunning)) {
            state.loadingOrigin = CargoShipScene::slotOrigin(*slot);
            state.loadingToolTip = tr("Loading: %1. Coins are counted when the session ends.")
                                       .arg(sessionDisplayTitle(*running));
        }

        const qint64 focusedSeconds = CargoCoins::dayFocusedSeconds(sessions);
        const qint64 dayCoins = CargoCoins::dayCoins(sessions);
        state.dayCoins = locale.toString(dayCoins);
        state.coinsWord = CoinsPanel::coinsWord(dayCoins);
        state.coinsAccessibleText = tr("%1, %2 focused")
                                        .arg(CoinsPanel::coinsText(dayCoins, locale),
                                             formatCompactDuration(double(focusedSeconds)));
        state.shippedText = CoinsPanel::shippedText(qsizetype(sessions.size()));
        state.canExplore = !sessions.empty();
        state.overflowNote = CoinsPanel::overflowNote(qsizetype(sessions.size()), capacity).value_or(QString());
        state.dayListTitle = DateText::dateBySkeleton(state.shownDate, u"EEEEMMMdy"_s, locale);
        state.dayListSummary = CoinsPanel::dayListSummary(dayCoins, qsizetype(sessions.size()), locale);
        state.dayListHeight = CoinsPanel::dayListHeight(qsizetype(sessions.size()));

        std::optional<QString> hoveredSummary;
        const int visible = CargoShipScene::visibleCount(qsizetype(sessions.size()), state.hasRunning);
        for (size_t i = 0; i < sessions.size(); ++i) {
            const focuskit::Session &session = sessions[i];
            CargoSessionRow row{
                .sessionId = session.id,
                .title = sessionDisplayTitle(session),
                // the locale's hour and minutes: QLocale's short time adds seconds in some locales
                .startTime = DateText::instantBySkeleton(session.startedAt, u"jmm"_s, calendar.timeZone, locale),
                .coins = CoinsPanel::coinsText(CargoCoins::sessionCoins(session), locale),
                .quality = CargoShipScene::cubeQuality(session),
                .summary = sessionCargoSummary(session, now, locale),
                .slotOrigin = {},
                .hovered = false,
            };
            if (m_hoveredSessionId == session.id)
                hoveredSummary = row.summary;
            listRows.prepend(row); // newest first
            if (int(i) < visible) {
                row.slotOrigin = CargoShipScene::slotOrigin(int(i));
                row.hovered = m_hover.hoveredId() == session.id;
                cubeRows.append(row);
            }
        }
        state.footerText = cargoFooterText({hoveredSummary, !sessions.empty(), state.hasRunning, state.showsToday});
    }

    m_cubes.setRows(cubeRows);
    m_dayList.setRows(listRows);
    if (state == m_state)
        return;
    m_state = std::move(state);
    Q_EMIT changed();
}

void DailyShipViewModel::previousDay()
{
    if (m_model)
        m_model->moveSelection(-1);
}

void DailyShipViewModel::nextDay()
{
    if (m_model)
        m_model->moveSelection(1);
}

void DailyShipViewModel::showToday()
{
    if (m_model)
        m_model->select(m_model->now());
}

void DailyShipViewModel::selectDate(QDate date)
{
    if (!m_model || !date.isValid())
        return;
    const QDateTime start = date.startOfDay(m_model->calendar().timeZone);
    if (start.isValid())
        m_model->select(double(start.toMSecsSinceEpoch()) / 1000);
}

QDate DailyShipViewModel::currentDate() const
{
    return focuskit::CalendarDay::dateOf(m_model->now(), m_model->calendar());
}

bool DailyShipViewModel::isAfterToday(int year, int month, int day) const
{
    const QDate date(year, month, day);
    return m_model && date.isValid() && date > currentDate();
}

bool DailyShipViewModel::isShownDay(int year, int month, int day) const
{
    return QDate(year, month, day) == m_state.shownDate;
}

QString DailyShipViewModel::spokenDay(int year, int month, int day) const
{
    return QLocale().toString(QDate(year, month, day), QLocale::LongFormat);
}

bool DailyShipViewModel::hasMonthAfter(int year, int month) const
{
    const QDate first(year, month, 1);
    return m_model && first.isValid() && first.addMonths(1) <= currentDate();
}

bool DailyShipViewModel::pickDay(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!m_model || !date.isValid() || date > currentDate())
        return false;
    selectDate(date);
    return true;
}

void DailyShipViewModel::retry()
{
    if (m_model)
        m_model->select(m_model->shownDay());
}

void DailyShipViewModel::enterCube(const QString &sessionId)
{
    if (!m_hover.enter(sessionId))
        return;
    m_hoveredSessionId = m_hover.hoveredId();
    recompute();
}

void DailyShipViewModel::exitCube(const QString &sessionId)
{
    if (!m_hover.exit(sessionId))
        return;
    m_hoveredSessionId = m_hover.hoveredId();
    recompute();
}

double DailyShipViewModel::exploreDayInstant() const
{
    return m_model ? m_model->shownDay() : 0;
}

} // namespace quillmark

namespace quillmark {

QRectF DailyShipViewModel::pictureRect(double width, double height) const
{
    const CargoShipScene::Fit fit = CargoShipScene::fit({width, height});
    return {fit.origin, QSizeF(ShipDrawing::designWidth, ShipDrawing::designHeight) * fit.scale};
}

double DailyShipViewModel::designWidth()
{
    return ShipDrawing::designWidth;
}

QSizeF DailyShipViewModel::cubeDesignSize()
{
    return cargoCubeDesignSize;
}

} // namespace quillmark
