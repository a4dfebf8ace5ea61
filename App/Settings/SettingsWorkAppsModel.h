#pragma once

#include "FocusKit/Records/WorkTarget.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace focuskit {
class AppDatabase;
}

namespace quillmark {

/**
 * "Your work apps": the default work list as the General pane edits it. Loaded by load() each
 * time the group shows; a chip's removal and the closing of the picker write the whole list, but
 * only when it differs from the list last loaded or stored.
 *
 * After a failed load nothing is ever written (the stored list may be fine and merely unreadable
 * for now): `canEdit` is false until the next successful load. A failed write shows `saveError`
 * and keeps the edits on screen; the next change tries again. Main thread only; nothing throws.
 */
class SettingsWorkAppsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings window creates it")
    Q_PROPERTY(QVariantList rules READ ruleValues NOTIFY rulesChanged FINAL)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged FINAL)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY loadErrorChanged FINAL)
    Q_PROPERTY(QString picking READ picking NOTIFY pickingChanged FINAL)

public:
    static const QString loadFailedText;
    static const QString saveFailedText;

    explicit SettingsWorkAppsModel(focuskit::AppDatabase &database, QObject *parent = nullptr);

    [[nodiscard]] const std::vector<focuskit::WorkTarget> &rules() const { return m_rules; }
    /** One map per target: id, kind ("app"/"site"), bundleId, host, pathPrefix. */
    [[nodiscard]] QVariantList ruleValues() const;
    /** Empty while there is none. */
    [[nodiscard]] QString loadError() const { return m_loadError; }
    [[nodiscard]] QString saveError() const { return m_saveError; }
    [[nodiscard]] bool canEdit() const { return m_loaded; }
    /** The picker's open tab ("apps" or "sites"); empty while it is closed. */
    [[nodiscard]] QString picking() const { return m_picking; }

    /** Reads the stored list; on failure shows loadFailedText and keeps the list on screen. */
    Q_INVOKABLE void load();
    /** Removes every target with this id and writes the list. */
    Q_INVOKABLE void remove(const QString &id);
    /** Opens the picker on "apps" or "sites" (anything else does nothing); not after a failed load. */
    Q_INVOKABLE void openPicker(const QString &tab);
    /** The picker closed, by Done or otherwise: writes the list as the picker left it. */
    Q_INVOKABLE void pickerClosed();
    /** The picker's edits, in place of the list on screen (written when the picker closes). */
    void setRules(const std::vector<focuskit::WorkTarget> &rules);

Q_SIGNALS:
    void rulesChanged();
    void loadErrorChanged();
    void saveErrorChanged();
    void pickingChanged();

private:
    void writeIfChanged();
    void setSaveError(const QString &text);

    focuskit::AppDatabase &m_database;
    std::vector<focuskit::WorkTarget> m_rules;
    // What the database holds as far as we know: the last list read or written.
    std::vector<focuskit::WorkTarget> m_stored;
    bool m_loaded = false;
    QString m_loadError;
    QString m_saveError;
    QString m_picking;
};

} // namespace quillmark
