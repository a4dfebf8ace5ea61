#pragma once

#include "App/Settings/SettingsDataActionsModel.h"
#include "App/Settings/SettingsRows.h"
#include "App/Settings/SettingsSection.h"
#include "App/Settings/SettingsWorkAppsModel.h"
#include "App/Shell/Models/AppModel.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/PermissionsModel.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace quillmark {

class FocusCoordinator;
class LaunchAtLogin;

/**
 * One settings window: the selected section, the look that follows "widgetStyle" live, and what
 * the panes compute or reach (launch at login, the grace rows, the retention options, the
 * version, the links, the coordinator's models).
 *
 * The coordinator is looked up each time a pane asks, so a window opened before start-up built
 * it shows the real panes once they are shown again. Main thread only; nothing throws.
 */
class SettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window factory creates it")
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged FINAL)
    Q_PROPERTY(quillmark::SettingsRows *sections READ sectionRows CONSTANT FINAL)
    Q_PROPERTY(quillmark::Settings *settings READ settings CONSTANT FINAL)
    Q_PROPERTY(quillmark::AppModel *app READ app CONSTANT FINAL)
    Q_PROPERTY(bool dark READ dark NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor windowColor READ windowColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor secondaryTextColor READ secondaryTextColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor hairlineColor READ hairlineColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor controlColor READ controlColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor controlBorderColor READ controlBorderColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor switchOffColor READ switchOffColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor accent READ accent CONSTANT FINAL)
    Q_PROPERTY(QColor accentTextColor READ accentTextColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor selectionColor READ selectionColor CONSTANT FINAL)
    Q_PROPERTY(QColor badgeColor READ badgeColor CONSTANT FINAL)
    Q_PROPERTY(QColor errorColor READ errorColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor desktopAccent READ desktopAccent NOTIFY desktopAccentChanged FINAL)
    Q_PROPERTY(QColor desktopAccentFill READ desktopAccentFill NOTIFY desktopAccentChanged FINAL)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY launchAtLoginChanged FINAL)
    Q_PROPERTY(quillmark::SettingsRows *graceRows READ graceRowList CONSTANT FINAL)
    Q_PROPERTY(QStringList retentionTexts READ retentionTexts NOTIFY retentionIndexChanged FINAL)
    Q_PROPERTY(int retentionIndex READ retentionIndex NOTIFY retentionIndexChanged FINAL)
    Q_PROPERTY(QString versionText READ versionText CONSTANT FINAL)
    Q_PROPERTY(QVariantList links READ links CONSTANT FINAL)

public:
    using CoordinatorLookup = std::function<FocusCoordinator *()>;

    struct Dependencies {
        Settings &settings;
        AppModel &app;
        /** Used while there is no coordinator; with one, its permissions model is. */
        LaunchAtLogin &launchAtLogin;
        CoordinatorLookup coordinator;
        std::function<void()> onCheckForUpdates;
        /** The product site's host; empty while it has none. */
        QString siteHost;
        /** Shown in About; missing parts read "1.0" and "1". */
        QString version;
        QString build;
        /** The work picker's installed apps, app names and clock (the work-apps group). */
        WorkPickerSources workPicker;
    };

    explicit SettingsViewModel(Dependencies dependencies, QObject *parent = nullptr);

    [[nodiscard]] QString section() const { return settingsSectionRaw(m_section); }
    /** An unknown raw value changes nothing. */
    void setSection(const QString &raw);
    /** {raw, title, symbol} per section, in sidebar order. */
    [[nodiscard]] static QVariantList sections();
    /** The same rows as a list model, a role per field. */
    [[nodiscard]] SettingsRows *sectionRows() const { return m_sectionRows; }

    [[nodiscard]] Settings *settings() const { return &m_deps.settings; }
    [[nodiscard]] AppModel *app() const { return &m_deps.app; }

    [[nodiscard]] bool dark() const;
    [[nodiscard]] QColor windowColor() const;
    [[nodiscard]] QColor textColor() const;
    [[nodiscard]] QColor secondaryTextColor() const;
    /** Cards and unselected choice rows: the text colour at 5 %. */
    [[nodiscard]] QColor cardColor() const;
    /** The border of an unselected choice row and the links' dividers: the text colour at 6 %. */
    [[nodiscard]] QColor hairlineColor() const;
    /** The line between the sidebar and the pane. */
    [[nodiscard]] QColor dividerColor() const;
    /** Buttons and pickers: a quiet fill and a border that shows on either window. */
    [[nodiscard]] QColor controlColor() const;
    [[nodiscard]] QColor controlBorderColor() const;
    /** The track of a switch that is off. */
    [[nodiscard]] QColor switchOffColor() const;
    /** The fixed accent green (#4CD676), of toggles, radio marks and links. */
    [[nodiscard]] static QColor accent();
    /** Green text (links, the delete's outcome): the accent green on black, a deeper green on
        white, where the accent itself reads at under 2:1. */
    [[nodiscard]] QColor accentTextColor() const;
    /** The selected sidebar row: the accent green at 22 %. */
    [[nodiscard]] static QColor selectionColor();
    /** A pane's header badge: the accent green at 18 %. */
    [[nodiscard]] static QColor badgeColor();
    /** Error text (a failed load or save): the desktop's red, readable on either window. */
    [[nodiscard]] QColor errorColor() const;
    /** The desktop's accent (WidgetStyleRow's selection) and its fill at 12 %. */
    [[nodiscard]] QColor desktopAccent() const { return m_desktopAccent; }
    [[nodiscard]] QColor desktopAccentFill() const;

    /** Whether the pane can show what needs the coordinator (Privacy, the work apps). */
    Q_INVOKABLE [[nodiscard]] bool hasCoordinator() const;
    /** The coordinator's permissions model; null without a coordinator. */
    Q_INVOKABLE [[nodiscard]] quillmark::PermissionsModel *permissions() const;

    [[nodiscard]] bool launchAtLogin() const { return m_launchAtLogin; }
    /** Reads the autostart entry afresh (the General pane shows), none of the other permissions. */
    Q_INVOKABLE void readLaunchAtLogin();
    /** Registers or unregisters, then shows the state read back, so a refused write shows off. */
    Q_INVOKABLE void setLaunchAtLogin(bool on);

    /** {seconds, title, subtitle} per grace preset. */
    [[nodiscard]] static QVariantList graceRows();
    /** The same rows as a list model, a role per field. */
    [[nodiscard]] SettingsRows *graceRowList() const { return m_graceRows; }
    Q_INVOKABLE [[nodiscard]] bool isGraceSelected(double stored, double preset) const;

    /** The picker's entries: the options, and a stored number of days none of them stores. */
    [[nodiscard]] QStringList retentionTexts() const;
    /** The entry that shows the stored "retentionDays". */
    [[nodiscard]] int retentionIndex() const;
    /** Stores the entry's days; an index out of range does nothing. */
    Q_INVOKABLE void chooseRetention(int index);

    [[nodiscard]] QString versionText() const;
    /** {title, url, enabled} per link. */
    [[nodiscard]] QVariantList links() const;
    /** Opens the link in the default browser; nothing while it has no address. */
    Q_INVOKABLE void openLink(int index) const;
    Q_INVOKABLE void checkForUpdates() const;

    /** Fresh pane state, owned by `owner` (the pane), so it goes when the pane does. Null
        without a coordinator for the work apps. */
    Q_INVOKABLE [[nodiscard]] quillmark::SettingsWorkAppsModel *newWorkApps(QObject *owner) const;
    Q_INVOKABLE [[nodiscard]] quillmark::SettingsDataActionsModel *newDataActions(QObject *owner) const;

Q_SIGNALS:
    void sectionChanged();
    void lookChanged();
    void desktopAccentChanged();
    void launchAtLoginChanged();
    void retentionIndexChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void storeLaunchAtLogin(bool on);
    [[nodiscard]] FocusCoordinator *coordinator() const;

    Dependencies m_deps;
    // Every label of the window asks for a colour: the stored style is read once and on each change.
    bool m_dark = false;
    SettingsSection m_section = SettingsSection::general;
    QColor m_desktopAccent;
    bool m_launchAtLogin = false;
    SettingsRows *m_sectionRows;
    SettingsRows *m_graceRows;
};

} // namespace quillmark
