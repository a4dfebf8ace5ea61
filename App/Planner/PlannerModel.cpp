#include "App/Planner/PlannerModel.h"

#include "App/Planner/PlannerDuration.h"
#include "App/Planner/PlannerRuleListModel.h"
#include "App/Planner/PlannerRuleText.h"
#include "App/Planner/WorkRuleList.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Focus/WorkListSignature.h"
#include "App/Shared/Text/StorageFailure.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcPlanner, "quillmark.planner")

namespace quillmark {

namespace {

QString signatureOf(const std::vector<focuskit::WorkTarget> &rules)
{
    return focuskit::WorkListSignature::signature(rules);
}

} // namespace

PlannerModel::PlannerModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_focus(dependencies.focus)
    , m_settings(dependencies.settings)
    , m_sources(std::move(dependencies.sources))
    , m_onStart(std::move(dependencies.onStart))
    , m_rules(new WorkRuleList(this))
    , m_ruleRows(new PlannerRuleListModel(*m_rules, std::nullopt, m_sources.appName, this))
{
    readClock();
    m_clock.setInterval(60 * 1000);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        readClock();
        Q_EMIT durationDetailChanged();
    });
    m_clock.start();
    connect(m_rules, &WorkRuleList::rulesChanged, this, [this] {
        Q_EMIT workChanged();
        updateCanStart();
    });
    connect(&m_focus, &FocusModel::sessionChanged, this, &PlannerModel::updateCanStart);
    updateCanStart();
}

PlannerModel::~PlannerModel() = default;

void PlannerModel::setMinutes(int minutes)
{
    if (minutes == m_minutes)
        return;
    m_minutes = minutes;
    readClock();
    Q_EMIT durationChanged();
    Q_EMIT durationDetailChanged();
    updateCanStart();
}

void PlannerModel::setCustomDuration(bool custom)
{
    if (custom == m_customDuration)
        return;
    m_customDuration = custom;
    readClock();
    Q_EMIT durationChanged();
    Q_EMIT durationDetailChanged();
    updateCanStart();
}

void PlannerModel::setCustomMinutes(const QString &text)
{
    if (text == m_customMinutes)
        return;
    m_customMinutes = text;
    readClock();
    Q_EMIT durationChanged();
    Q_EMIT durationDetailChanged();
    updateCanStart();
}

qint64 PlannerModel::duration() const
{
    return m_customDuration ? PlannerDuration::parseCustomMinutes(m_customMinutes) : m_minutes;
}

bool PlannerModel::validDuration() const
{
    return PlannerDuration::isValid(duration());
}

QString PlannerModel::durationDetail() const
{
    return validDuration() ? PlannerDuration::endsAtText(m_now, duration()) : QString();
}

QString PlannerModel::durationError() const
{
    if (validDuration())
        return {};
    return m_customDuration ? PlannerDuration::customError(m_customMinutes) : PlannerDuration::rangeMessage();
}

QVariantList PlannerModel::presets()
{
    QVariantList list;
    for (int preset : PlannerDuration::presets)
        list.append(preset);
    return list;
}

QString PlannerModel::presetLabel(int minutes)
{
    return QString::number(minutes) + QLatin1Char('m');
}

void PlannerModel::selectPreset(int minutes)
{
    setCustomDuration(false);
    setMinutes(minutes);
}

QString PlannerModel::workDetail() const
{
    return m_rules->count() > 0 ? PlannerRuleText::selectedCount(m_rules->count()) : QString();
}

bool PlannerModel::diverges() const
{
    if (m_usingGoalList || m_rules->rules().empty())
        return false;
    return signatureOf(m_rules->rules()) != signatureOf(m_savedDefaults);
}

QString PlannerModel::savePrompt() const
{
    return hasDefaults() ? tr("Keep these for next time?") : tr("Use these every time?");
}

QString PlannerModel::pickerTabText() const
{
    return m_pickerTab ? WorkPickerTabs::rawValue(*m_pickerTab) : QString();
}

bool PlannerModel::canStart() const
{
    return m_canStart;
}

QString PlannerModel::startTooltip() const
{
    return m_canStart ? tr("Start this focus session") : cannotStartTooltip();
}

QString PlannerModel::startLabel() const
{
    return m_starting ? tr("Starting…") : tr("Start session");
}

void PlannerModel::loadDefaultWorkList()
{
    if (!m_rules->rules().empty() || !m_savedDefaults.empty())
        return;
    std::vector<focuskit::WorkTarget> list;
    try {
        list = m_focus.database().defaultWorkList();
    } catch (const std::exception &error) {
        // The planner starts empty; the user can still choose apps and websites.
        qCWarning(lcPlanner).noquote() << QStringLiteral("default work list unreadable: ") + QString::fromUtf8(error.what());
    }
    m_savedDefaults = list;
    m_rules->setRules(list);
    Q_EMIT workChanged();
}

void PlannerModel::openPicker(const QString &tab)
{
    const std::optional<WorkPickerTab> chosen = WorkPickerTabs::fromRawValue(tab);
    if (!chosen || m_pickerTab)
        return;
    m_beforePicker = signatureOf(m_rules->rules());
    m_pickerTab = chosen;
    replaceWorkPicker(m_picker, *m_rules, *chosen, m_sources, [this] { pickerDone(); }, this);
    Q_EMIT pickerChanged();
}

void PlannerModel::pickerDone()
{
    if (!m_pickerTab)
        return;
    m_pickerTab.reset();
    Q_EMIT pickerChanged();
    if (signatureOf(m_rules->rules()) != m_beforePicker) {
        m_usingGoalList = false;
        setSavedToDefaults(false);
    }
}

void PlannerModel::removeRule(const QString &id)
{
    m_rules->removeById(id);
    markManualEdit();
}

void PlannerModel::markManualEdit()
{
    m_usingGoalList = false;
    setSavedToDefaults(false);
}

void PlannerModel::saveDefaults()
{
    const std::vector<focuskit::WorkTarget> rules = m_rules->rules();
    try {
        m_focus.database().replaceDefaultWorkList(rules);
    } catch (const std::exception &error) {
        setStartError(StorageFailure::report(saveFailedError(), error));
        return;
    }
    m_savedDefaults = rules;
    m_savedToDefaults = true;
    Q_EMIT workChanged();
}

void PlannerModel::start(bool byKeyboard)
{
    if (!m_canStart)
        return;
    m_startedByKeyboard = byKeyboard;
    m_focus.islandState().setIslandProgressStyle(IslandProgressStyle::line);
    setStartError(std::nullopt);
    setStarting(true);
    // One turn of the event loop, so the starting look is drawn before the database is written.
    QMetaObject::invokeMethod(this, &PlannerModel::runStart, Qt::QueuedConnection);
}

void PlannerModel::runStart()
{
    if (!m_starting)
        return;
    // Starting makes the island swap the planner for the running view, which may delete this
    // planner before startSession returns: keep what the rest needs on the stack.
    const std::function<void(bool)> onStart = m_onStart;
    const bool byKeyboard = m_startedByKeyboard;
    const QPointer<PlannerModel> self(this);
    FocusModel &focus = m_focus;
    const std::optional<focuskit::Session> session =
        focus.startSession(QString(), int(duration()), m_settings.automaticStop(), std::nullopt, m_rules->rules());
    if (self) {
        if (!session)
            setStartError(focus.lastError().value_or(startFallbackError()));
        setStarting(false);
    }
    if (session && onStart)
        onStart(byKeyboard);
}

void PlannerModel::setStarting(bool starting)
{
    if (starting == m_starting)
        return;
    m_starting = starting;
    Q_EMIT startingChanged();
    updateCanStart();
}

void PlannerModel::setStartError(const std::optional<QString> &error)
{
    if (error == m_startError)
        return;
    m_startError = error;
    Q_EMIT startErrorChanged();
}

void PlannerModel::setSavedToDefaults(bool saved)
{
    if (saved == m_savedToDefaults)
        return;
    m_savedToDefaults = saved;
    Q_EMIT workChanged();
}

void PlannerModel::readClock()
{
    m_now = m_sources.now ? m_sources.now() : 0;
}

void PlannerModel::updateCanStart()
{
    const bool can = validDuration() && !m_rules->rules().empty() && !m_focus.hasSession() && !m_starting;
    if (can == m_canStart)
        return;
    m_canStart = can;
    Q_EMIT canStartChanged();
}

} // namespace quillmark
