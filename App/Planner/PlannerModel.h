#pragma once

#include "App/Planner/IslandWorkPickerModel.h"
#include "FocusKit/Records/WorkTarget.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

Q_MOC_INCLUDE("App/Planner/PlannerRuleListModel.h")
Q_MOC_INCLUDE("App/Planner/WorkRuleList.h")

namespace quillmark {

class FocusModel;
class PlannerRuleListModel;
class Settings;
class WorkRuleList;

/**
 * The session planner's state while one planner is on screen: the duration (a preset or the
 * custom field), the work list with its default-list bookkeeping, the work picker when open, and
 * the two-step start. A new planner starts from the initial values (60 minutes, custom text "60",
 * no rules); everything lasting lives in the focus model, the database and the settings.
 *
 * The start is requested by start() and run at the next turn of the event loop, so the starting
 * look is drawn first; the call is dropped when the planner is gone. Main thread only; nothing
 * here throws.
 */
class PlannerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The island makes a planner for each time it shows one")
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY durationChanged FINAL)
    Q_PROPERTY(bool customDuration READ customDuration WRITE setCustomDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(QString customMinutes READ customMinutes WRITE setCustomMinutes NOTIFY durationChanged FINAL)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged FINAL)
    Q_PROPERTY(bool validDuration READ validDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(QString durationDetail READ durationDetail NOTIFY durationDetailChanged FINAL)
    Q_PROPERTY(QString durationError READ durationError NOTIFY durationChanged FINAL)
    Q_PROPERTY(QVariantList presets READ presets CONSTANT FINAL)

    Q_PROPERTY(quillmark::WorkRuleList *rules READ rules CONSTANT FINAL)
    Q_PROPERTY(quillmark::PlannerRuleListModel *ruleRows READ ruleRows CONSTANT FINAL)
    Q_PROPERTY(QString workDetail READ workDetail NOTIFY workChanged FINAL)
    Q_PROPERTY(bool diverges READ diverges NOTIFY workChanged FINAL)
    Q_PROPERTY(bool savedToDefaults READ savedToDefaults NOTIFY workChanged FINAL)
    Q_PROPERTY(bool hasDefaults READ hasDefaults NOTIFY workChanged FINAL)
    Q_PROPERTY(QString savePrompt READ savePrompt NOTIFY workChanged FINAL)

    Q_PROPERTY(QString pickerTab READ pickerTabText NOTIFY pickerChanged FINAL)
    Q_PROPERTY(bool picking READ picking NOTIFY pickerChanged FINAL)
    Q_PROPERTY(quillmark::IslandWorkPickerModel *picker READ picker NOTIFY pickerChanged FINAL)

    Q_PROPERTY(bool canStart READ canStart NOTIFY canStartChanged FINAL)
    Q_PROPERTY(QString startTooltip READ startTooltip NOTIFY canStartChanged FINAL)
    Q_PROPERTY(bool starting READ starting NOTIFY startingChanged FINAL)
    Q_PROPERTY(QString startLabel READ startLabel NOTIFY startingChanged FINAL)
    Q_PROPERTY(QString startError READ startErrorText NOTIFY startErrorChanged FINAL)

public:
    /** What a planner works with; all outlive it. */
    struct Dependencies {
        FocusModel &focus;
        Settings &settings;
        WorkPickerSources sources;
        /** The island's session-started action, called once after a successful start; told
            whether the start was pressed from the keyboard. */
        std::function<void(bool byKeyboard)> onStart;
    };

    static QString startFallbackError() { return tr("Could not start the session. Please try again."); }
    static QString saveFailedError() { return tr("Those couldn’t be saved as your work apps."); }
    static QString cannotStartTooltip() { return tr("Choose at least one app or website, and a valid duration."); }

    explicit PlannerModel(Dependencies dependencies, QObject *parent = nullptr);
    ~PlannerModel() override;

    [[nodiscard]] int minutes() const { return m_minutes; }
    void setMinutes(int minutes);
    [[nodiscard]] bool customDuration() const { return m_customDuration; }
    void setCustomDuration(bool custom);
    [[nodiscard]] const QString &customMinutes() const { return m_customMinutes; }
    void setCustomMinutes(const QString &text);
    /** The preset, or the custom text read by PlannerDuration::parseCustomMinutes. */
    [[nodiscard]] qint64 duration() const;
    [[nodiscard]] bool validDuration() const;
    /** "Ends at 14:05" while the duration is valid, else empty; follows a one-minute tick. */
    [[nodiscard]] QString durationDetail() const;
    [[nodiscard]] QString durationError() const;
    [[nodiscard]] static QVariantList presets();
    /** "25m". */
    Q_INVOKABLE [[nodiscard]] static QString presetLabel(int minutes);
    /** A preset chip: custom off, that preset chosen. */
    Q_INVOKABLE void selectPreset(int minutes);

    [[nodiscard]] WorkRuleList *rules() const { return m_rules; }
    [[nodiscard]] PlannerRuleListModel *ruleRows() const { return m_ruleRows; }
    [[nodiscard]] const std::vector<focuskit::WorkTarget> &savedDefaults() const { return m_savedDefaults; }
    [[nodiscard]] QString workDetail() const;
    /** The list is not empty and differs, by signature, from the default list last loaded or saved. */
    [[nodiscard]] bool diverges() const;
    [[nodiscard]] bool savedToDefaults() const { return m_savedToDefaults; }
    [[nodiscard]] bool hasDefaults() const { return !m_savedDefaults.empty(); }
    [[nodiscard]] QString savePrompt() const;

    [[nodiscard]] const std::optional<WorkPickerTab> &pickerTab() const { return m_pickerTab; }
    [[nodiscard]] QString pickerTabText() const;
    /** The work picker is shown in the planner's place. */
    [[nodiscard]] bool picking() const { return m_pickerTab.has_value(); }
    /** The open picker; after it closed, the last one (kept until the next opens, so a view that
        is leaving never reads a missing picker). */
    [[nodiscard]] IslandWorkPickerModel *picker() const { return m_picker; }

    [[nodiscard]] bool canStart() const;
    [[nodiscard]] QString startTooltip() const;
    [[nodiscard]] bool starting() const { return m_starting; }
    [[nodiscard]] QString startLabel() const;
    [[nodiscard]] const std::optional<QString> &startError() const { return m_startError; }
    [[nodiscard]] QString startErrorText() const { return m_startError.value_or(QString()); }

    /** Fills an empty planner with the stored default work list; an unreadable list reads as empty. */
    Q_INVOKABLE void loadDefaultWorkList();
    /** Opens the work picker on "Apps" or "Websites" over this planner's list. */
    Q_INVOKABLE void openPicker(const QString &tab);
    /** The picker's done action: closes it; a changed list is no longer the saved one. */
    void pickerDone();
    /** A badge's remove: the entries with this id go, and the list counts as edited. */
    Q_INVOKABLE void removeRule(const QString &id);
    Q_INVOKABLE void markManualEdit();
    /** Stores the list as the default work list; a failure shows above the start button. */
    Q_INVOKABLE void saveDefaults();
    /** The start button and Return: does nothing unless canStart. `byKeyboard`: pressed from the
        keyboard, which then stays in the island (see Dependencies::onStart). */
    Q_INVOKABLE void start(bool byKeyboard = false);

Q_SIGNALS:
    void durationChanged();
    void durationDetailChanged();
    void workChanged();
    void pickerChanged();
    void canStartChanged();
    void startingChanged();
    void startErrorChanged();

private:
    void runStart();
    void setStarting(bool starting);
    void setStartError(const std::optional<QString> &error);
    void setSavedToDefaults(bool saved);
    void readClock();
    void updateCanStart();

    FocusModel &m_focus;
    Settings &m_settings;
    WorkPickerSources m_sources;
    std::function<void(bool byKeyboard)> m_onStart;

    int m_minutes = 60;
    bool m_customDuration = false;
    QString m_customMinutes = QStringLiteral("60");
    double m_now = 0;
    QTimer m_clock;

    WorkRuleList *m_rules;
    PlannerRuleListModel *m_ruleRows;
    std::vector<focuskit::WorkTarget> m_savedDefaults;
    bool m_usingGoalList = false;
    bool m_savedToDefaults = false;
    QString m_beforePicker;
    std::optional<WorkPickerTab> m_pickerTab;
    IslandWorkPickerModel *m_picker = nullptr;

    bool m_starting = false;
    bool m_startedByKeyboard = false;
    bool m_canStart = false;
    std::optional<QString> m_startError;
};

} // namespace quillmark
