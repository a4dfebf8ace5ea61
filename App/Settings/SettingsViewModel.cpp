#include "App/Settings/SettingsViewModel.h"

#include "App/Platform/DesktopEntries/LaunchAtLogin.h"
#include "App/Settings/SettingsChoices.h"
#include "App/Settings/SettingsDataActionsModel.h"
#include "App/Settings/SettingsWorkAppsModel.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Theme/SettingsWindowStyle.h"
#include "App/Shell/Models/AppModel.h"
#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/PermissionsModel.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>

namespace quillmark {

SettingsViewModel::SettingsViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_dark(settingsWindowStyleForStoredValue(m_deps.settings.widgetStyle()) == SettingsWindowStyle::dark)
    , m_desktopAccent(desktopAccentColor())
    , m_sectionRows(new SettingsRows(sections(), this))
    , m_graceRows(new SettingsRows(graceRows(), this))
{
    connect(&m_deps.settings, &Settings::widgetStyleChanged, this, [this] {
        m_dark = settingsWindowStyleForStoredValue(m_deps.settings.widgetStyle()) == SettingsWindowStyle::dark;
        Q_EMIT lookChanged();
    });
    connect(&m_deps.settings, &Settings::retentionDaysChanged, this, &SettingsViewModel::retentionIndexChanged);
    // The desktop's accent can change while the window is open.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

void SettingsViewModel::setSection(const QString &raw)
{
    const std::optional<SettingsSection> section = settingsSectionFromRaw(raw);
    if (!section || *section == m_section)
        return;
    m_section = *section;
    Q_EMIT sectionChanged();
}

QVariantList SettingsViewModel::sections()
{
    QVariantList list;
    for (SettingsSection section : allSettingsSections)
        list.append(QVariantMap{{QStringLiteral("raw"), settingsSectionRaw(section)},
                                {QStringLiteral("title"), settingsSectionTitle(section)},
                                {QStringLiteral("symbol"), settingsSectionSymbol(section)}});
    return list;
}

bool SettingsViewModel::dark() const
{
    return m_dark;
}

namespace {
// A QPalette derives its colours as it is made, some thousands of instructions, and every label of
// the window asks for a colour: each style's palette is made once.
const QPalette &paletteOf(bool dark)
{
    static const QPalette light = settingsWindowPalette(SettingsWindowStyle::light);
    static const QPalette darkPalette = settingsWindowPalette(SettingsWindowStyle::dark);
    return dark ? darkPalette : light;
}
} // namespace

QColor SettingsViewModel::windowColor() const
{
    return paletteOf(m_dark).color(QPalette::Window);
}

QColor SettingsViewModel::textColor() const
{
    return paletteOf(m_dark).color(QPalette::WindowText);
}

QColor SettingsViewModel::secondaryTextColor() const
{
    return paletteOf(m_dark).color(QPalette::PlaceholderText);
}

namespace {
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}
} // namespace

QColor SettingsViewModel::cardColor() const { return withAlpha(textColor(), 0.05); }
QColor SettingsViewModel::hairlineColor() const { return withAlpha(textColor(), 0.06); }
QColor SettingsViewModel::dividerColor() const { return withAlpha(textColor(), dark() ? 0.18 : 0.12); }
QColor SettingsViewModel::controlColor() const { return withAlpha(textColor(), dark() ? 0.12 : 0.06); }
QColor SettingsViewModel::controlBorderColor() const { return withAlpha(textColor(), dark() ? 0.22 : 0.2); }
QColor SettingsViewModel::switchOffColor() const { return dark() ? QColor(Palette::stroke).lighter(150) : QColor(209, 213, 219); }
QColor SettingsViewModel::accent() { return Palette::accent; }
QColor SettingsViewModel::accentTextColor() const { return dark() ? QColor(Palette::accent) : QColor(Palette::greenDeep); }
QColor SettingsViewModel::selectionColor() { return withAlpha(Palette::accent, 0.22); }
QColor SettingsViewModel::badgeColor() { return withAlpha(Palette::accent, 0.18); }
QColor SettingsViewModel::errorColor() const { return dark() ? QColor(Palette::driftText) : QColor(200, 40, 30); }
QColor SettingsViewModel::desktopAccentFill() const { return withAlpha(m_desktopAccent, 0.12); }

FocusCoordinator *SettingsViewModel::coordinator() const
{
    return m_deps.coordinator ? m_deps.coordinator() : nullptr;
}

bool SettingsViewModel::hasCoordinator() const
{
    return coordinator() != nullptr;
}

PermissionsModel *SettingsViewModel::permissions() const
{
    FocusCoordinator *shared = coordinator();
    if (!shared)
        return nullptr;
    // An object returned to QML without a parent becomes QML's to collect; this one is the coordinator's.
    QQmlEngine::setObjectOwnership(&shared->permissions(), QQmlEngine::CppOwnership);
    return &shared->permissions();
}

void SettingsViewModel::readLaunchAtLogin()
{
    // Only the autostart entry: the permissions' full refresh (the browsers' desktop entries, an
    // X connection, the notification service) held the window's first frame back, for a pane
    // that shows none of it. Privacy refreshes them when it shows.
    storeLaunchAtLogin(m_deps.launchAtLogin.isEnabled());
}

void SettingsViewModel::setLaunchAtLogin(bool on)
{
    if (PermissionsModel *model = permissions()) {
        model->setLaunchAtLogin(on);
        storeLaunchAtLogin(model->launchAtLogin());
    } else {
        m_deps.launchAtLogin.setLaunchAtLogin(on);
        storeLaunchAtLogin(m_deps.launchAtLogin.isEnabled());
    }
}

void SettingsViewModel::storeLaunchAtLogin(bool on)
{
    if (on == m_launchAtLogin)
        return;
    m_launchAtLogin = on;
    Q_EMIT launchAtLoginChanged();
}

QVariantList SettingsViewModel::graceRows()
{
    QVariantList list;
    for (const SettingsChoices::GraceRow &row : SettingsChoices::graceRows())
        list.append(QVariantMap{{QStringLiteral("seconds"), row.seconds},
                                {QStringLiteral("title"), row.title},
                                {QStringLiteral("subtitle"), row.subtitle}});
    return list;
}

bool SettingsViewModel::isGraceSelected(double stored, double preset) const
{
    return SettingsChoices::isGraceSelected(stored, preset);
}

QStringList SettingsViewModel::retentionTexts() const
{
    QStringList texts;
    for (const SettingsChoices::RetentionOption &choice : SettingsChoices::retentionChoices(m_deps.settings.retentionDays()))
        texts.append(choice.text);
    return texts;
}

int SettingsViewModel::retentionIndex() const
{
    return SettingsChoices::retentionIndex(m_deps.settings.retentionDays());
}

void SettingsViewModel::chooseRetention(int index)
{
    const std::vector<SettingsChoices::RetentionOption> choices =
        SettingsChoices::retentionChoices(m_deps.settings.retentionDays());
    if (index < 0 || index >= int(choices.size()))
        return;
    m_deps.settings.setRetentionDays(choices[std::size_t(index)].days);
}

QString SettingsViewModel::versionText() const
{
    const auto given = [](const QString &text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
    return SettingsChoices::versionText(given(m_deps.version), given(m_deps.build));
}

QVariantList SettingsViewModel::links() const
{
    QVariantList list;
    for (const SettingsChoices::Link &link : SettingsChoices::links(m_deps.siteHost))
        list.append(QVariantMap{{QStringLiteral("title"), link.title}, {QStringLiteral("url"), link.url.toString()}});
    return list;
}

void SettingsViewModel::openLink(int index) const
{
    const std::vector<SettingsChoices::Link> all = SettingsChoices::links(m_deps.siteHost);
    if (index < 0 || index >= int(all.size()))
        return;
    QDesktopServices::openUrl(all[std::size_t(index)].url);
}

void SettingsViewModel::checkForUpdates() const
{
    if (m_deps.onCheckForUpdates)
        m_deps.onCheckForUpdates();
}

SettingsWorkAppsModel *SettingsViewModel::newWorkApps(QObject *owner) const
{
    FocusCoordinator *shared = coordinator();
    if (!shared)
        return nullptr;
    auto *model = new SettingsWorkAppsModel(shared->model().database(), m_deps.workPicker, owner);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

SettingsDataActionsModel *SettingsViewModel::newDataActions(QObject *owner) const
{
    auto *model = new SettingsDataActionsModel(m_deps.settings, m_deps.coordinator, owner);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

bool SettingsViewModel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        const QColor accent = desktopAccentColor();
        if (accent != m_desktopAccent) {
            m_desktopAccent = accent;
            Q_EMIT desktopAccentChanged();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillmark
