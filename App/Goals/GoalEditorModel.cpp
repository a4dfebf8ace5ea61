#include "App/Goals/GoalEditorModel.h"

#include "App/Goals/GoalInput.h"
#include "App/Goals/GoalTarget.h"
#include "App/Goals/GoalWrite.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shell/Models/FocusModel.h"
#include "FocusKit/Facade/AppDatabase.h"

#include <QCoreApplication>
#include <QHash>

namespace quillmark {

const QStringList GoalEditorModel::goalSymbols{
    QStringLiteral("target"),     QStringLiteral("doc.text"),
    QStringLiteral("chevron.left.forwardslash.chevron.right"), QStringLiteral("paintbrush"),
    QStringLiteral("book"),       QStringLiteral("chart.line.uptrend.xyaxis"),
    QStringLiteral("envelope"),   QStringLiteral("hammer"),
};

const QList<StorageAction> GoalEditorModel::writes{
    StorageAction::saveGoal, StorageAction::deleteGoal, StorageAction::addWorkTarget, StorageAction::removeWorkTarget,
};

GoalEditorModel::GoalEditorModel(FocusModel &focus, focuskit::Goal draft, bool isNew, Services services, QObject *parent)
    : QObject(parent)
    , m_focus(focus)
    , m_draft(std::move(draft))
    , m_isNew(isNew)
    , m_services(std::move(services))
    , m_errors(new ErrorLine(this))
{
    connect(m_errors, &ErrorLine::textChanged, this, &GoalEditorModel::errorTextChanged);
    if (!m_isNew) {
        m_workList = new WorkTargetListModel(m_focus, m_draft.id, m_services.appName, this);
        m_suggestions = new WorkListSuggestionsModel(m_focus, m_draft, this);
    }
    // only what fails while the editor is open is shown in it
    m_errors->follow(m_focus, writes);
}

QString GoalEditorModel::confirmText() const
{
    return m_isNew ? tr("Create") : tr("Save");
}

QStringList GoalEditorModel::colors() const
{
    QStringList result;
    for (const char *color : goalPalette)
        result.append(QString::fromLatin1(color));
    return result;
}

QString GoalEditorModel::colorName(const QString &hex) const
{
    return goalColorName(hex);
}

QString GoalEditorModel::symbolName(const QString &symbol)
{
    static const QHash<QString, const char *> names{
        {QStringLiteral("target"), QT_TRANSLATE_NOOP("GoalEditorModel", "Target")},
        {QStringLiteral("doc.text"), QT_TRANSLATE_NOOP("GoalEditorModel", "Document")},
        {QStringLiteral("chevron.left.forwardslash.chevron.right"), QT_TRANSLATE_NOOP("GoalEditorModel", "Code")},
        {QStringLiteral("paintbrush"), QT_TRANSLATE_NOOP("GoalEditorModel", "Paintbrush")},
        {QStringLiteral("book"), QT_TRANSLATE_NOOP("GoalEditorModel", "Book")},
        {QStringLiteral("chart.line.uptrend.xyaxis"), QT_TRANSLATE_NOOP("GoalEditorModel", "Chart")},
        {QStringLiteral("envelope"), QT_TRANSLATE_NOOP("GoalEditorModel", "Envelope")},
        {QStringLiteral("hammer"), QT_TRANSLATE_NOOP("GoalEditorModel", "Hammer")},
    };
    const char *name = names.value(symbol);
    return name ? QCoreApplication::translate("GoalEditorModel", name) : symbol;
}

QStringList GoalEditorModel::durationChoices() const
{
    QStringList result;
    for (const int minutes : GoalTarget::durationChoicesMinutes)
        result.append(formatCompactDuration(minutes * 60.0));
    return result;
}

void GoalEditorModel::changeDraft(const std::function<void(focuskit::Goal &)> &change)
{
    focuskit::Goal changed = m_draft;
    change(changed);
    if (changed == m_draft)
        return;
    m_draft = std::move(changed);
    Q_EMIT draftChanged();
}

void GoalEditorModel::setName(const QString &name)
{
    changeDraft([&](focuskit::Goal &goal) { goal.name = name; });
}

void GoalEditorModel::setColorHex(const QString &colorHex)
{
    changeDraft([&](focuskit::Goal &goal) { goal.colorHex = colorHex; });
}

void GoalEditorModel::chooseSymbol(const QString &symbol)
{
    changeDraft([&](focuskit::Goal &goal) {
        goal.symbol = goal.symbol == symbol ? std::nullopt : std::optional(symbol);
    });
}

void GoalEditorModel::setHasTarget(bool hasTarget)
{
    if (hasTarget == this->hasTarget())
        return;
    changeDraft([&](focuskit::Goal &goal) { GoalTarget::setEnabled(goal, hasTarget); });
}

void GoalEditorModel::setCountsUnits(bool countsUnits)
{
    if (countsUnits == this->countsUnits())
        return;
    changeDraft([&](focuskit::Goal &goal) {
        GoalTarget::setUnit(goal, countsUnits ? focuskit::TargetUnit::count : focuskit::TargetUnit::seconds);
    });
}

int GoalEditorModel::durationIndex() const
{
    return GoalTarget::durationChoiceIndex(m_draft);
}

void GoalEditorModel::setDurationIndex(int index)
{
    changeDraft([&](focuskit::Goal &goal) { GoalTarget::setDurationChoice(goal, index); });
}

int GoalEditorModel::count() const
{
    return int(m_draft.targetAmount.value_or(GoalTarget::startingAmount(focuskit::TargetUnit::count)));
}

void GoalEditorModel::setCount(int count)
{
    changeDraft([&](focuskit::Goal &goal) { GoalTarget::setCount(goal, count); });
}

void GoalEditorModel::setCountLabel(const QString &label)
{
    changeDraft([&](focuskit::Goal &goal) { GoalTarget::setCountLabel(goal, label); });
}

void GoalEditorModel::setWeekly(bool weekly)
{
    changeDraft([&](focuskit::Goal &goal) {
        goal.targetPeriod = weekly ? focuskit::TargetPeriod::weekly : focuskit::TargetPeriod::daily;
    });
}

bool GoalEditorModel::canSave() const
{
    return GoalInput::isSavableName(m_draft.name);
}

void GoalEditorModel::save()
{
    if (!canSave())
        return;
    if (writeThenRefresh(m_focus, StorageAction::saveGoal, [this](focuskit::AppDatabase &database) { database.saveGoal(m_draft); }))
        Q_EMIT closeRequested();
}

void GoalEditorModel::remove()
{
    if (m_isNew)
        return;
    if (writeThenRefresh(m_focus, StorageAction::deleteGoal,
                         [this](focuskit::AppDatabase &database) { database.deleteGoal(m_draft.id); }))
        Q_EMIT closeRequested();
}

void GoalEditorModel::cancel()
{
    Q_EMIT closeRequested();
}

void GoalEditorModel::startAdding()
{
    if (m_isNew || m_adding)
        return;
    m_adding = new AddWorkTargetModel(m_focus, m_draft, m_services.listApps, this);
    connect(m_adding, &AddWorkTargetModel::closeRequested, this, &GoalEditorModel::stopAdding);
    Q_EMIT addingChanged();
}

void GoalEditorModel::stopAdding()
{
    if (!m_adding)
        return;
    m_adding->deleteLater(); // it may be emitting the request that ends it
    m_adding = nullptr;
    Q_EMIT addingChanged();
}

} // namespace quillmark
