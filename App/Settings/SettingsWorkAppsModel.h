#pragma once

#include "App/Planner/IslandWorkPickerModel.h"
#include "FocusKit/Records/WorkTarget.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

Q_MOC_INCLUDE("App/Planner/PlannerRuleListModel.h")

namespace focuskit {
class AppDatabase;
}

namespace quillmark {

class PlannerRuleListModel;
class WorkRuleList;

/**
 * "Your work apps": the default work list as the General pane edits it. Loaded by load() each
 * time the group shows; a chip's removal and the closing of the picker write the whole list, but
 * only when it differs from the list last loaded or stored.
 *
 * After a failed load nothing is ever written (the stored list may be fine and merely unreadable
 * for now): `canEdit` is false and the picker stays shut until the next successful load. A failed
 * write shows `saveError` and keeps the edits on screen; the next change tries again, and undoing
 * the edit takes the message back. Main thread only; nothing throws.
 */
class SettingsWorkAppsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings window creates it")
    Q_PROPERTY(quillmark::PlannerRuleListModel *ruleRows READ ruleRows CONSTANT FINAL)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged FINAL)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY loadErrorChanged FINAL)
    Q_PROPERTY(bool picking READ picking NOTIFY pickerChanged FINAL)
    Q_PROPERTY(quillmark::IslandWorkPickerModel *picker READ picker NOTIFY pickerChanged FINAL)
    Q_PROPERTY(QSize pickerWindowSize READ pickerWindowSize NOTIFY pickerChanged FINAL)

public:
    static QString loadFailedText();
    static QString saveFailedText();

    SettingsWorkAppsModel(focuskit::AppDatabase &database, WorkPickerSources sources, QObject *parent = nullptr);

    [[nodiscard]] const std::vector<focuskit::WorkTarget> &rules() const;
    /** The list as chips: label, bundle id and remove label per target, in list order. */
    [[nodiscard]] PlannerRuleListModel *ruleRows() const { return m_ruleRows; }
    /** Empty while there is none. */
    [[nodiscard]] QString loadError() const { return m_loadError; }
    [[nodiscard]] QString saveError() const { return m_saveError; }
    [[nodiscard]] bool canEdit() const { return m_loaded; }
    /** The picker's window is open. */
    [[nodiscard]] bool picking() const { return m_picking; }
    /** The open picker; after it closed, the last one (kept until the next opens, so a window
        that is leaving never reads a missing picker). Null before the first. */
    [[nodiscard]] IslandWorkPickerModel *picker() const { return m_picker; }
    /** The picker window's fixed size: 520 × 620, cut to the primary screen's available area (the
        picker's list scrolls in what is left). */
    [[nodiscard]] static QSize pickerWindowSize();

    /** Reads the stored list; on failure shows loadFailedText and keeps the list on screen. */
    Q_INVOKABLE void load();
    /** Removes every target with this id and writes the list. */
    Q_INVOKABLE void remove(const QString &id);
    /** Opens a new picker on "Apps" or "Websites" over this list (other text does nothing); not
        after a failed load, nor while one is open. */
    Q_INVOKABLE void openPicker(const QString &tab);
    /** The picker closed (Done, Escape or the window's close): writes the list as the picker left
        it. Does nothing while no picker is open, so a second close writes nothing. */
    Q_INVOKABLE void pickerClosed();

Q_SIGNALS:
    void loadErrorChanged();
    void saveErrorChanged();
    void pickerChanged();

private:
    void writeIfChanged();
    void setSaveError(const QString &text);

    focuskit::AppDatabase &m_database;
    WorkPickerSources m_sources;
    WorkRuleList *m_rules;
    PlannerRuleListModel *m_ruleRows;
    // What the database holds as far as we know: the last list read or written.
    std::vector<focuskit::WorkTarget> m_stored;
    bool m_loaded = false;
    QString m_loadError;
    QString m_saveError;
    bool m_picking = false;
    IslandWorkPickerModel *m_picker = nullptr;
};

} // namespace quillmark
