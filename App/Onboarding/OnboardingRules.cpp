#include "App/Onboarding/OnboardingRules.h"

#include "App/Onboarding/BrowserRowLook.h"
#include "App/Onboarding/OnboardingCards.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Tracking/BrowserPermission.h"

namespace quillmark {

namespace {

QString controlName(BrowserRowLook::Control control)
{
    switch (control) {
    case BrowserRowLook::Control::connect:
        return QStringLiteral("connect");
    case BrowserRowLook::Control::openAndConnect:
        return QStringLiteral("openAndConnect");
    case BrowserRowLook::Control::disconnect:
        return QStringLiteral("disconnect");
    case BrowserRowLook::Control::none:
        break;
    }
    return QStringLiteral("none");
}

} // namespace

std::optional<OnboardingFactTone> parseOnboardingFactTone(const QString &text)
{
    if (text == u"good")
        return OnboardingFactTone::good;
    if (text == u"bad")
        return OnboardingFactTone::bad;
    if (text == u"neutral")
        return OnboardingFactTone::neutral;
    return std::nullopt;
}

QColor onboardingFactToneColor(OnboardingFactTone tone)
{
    switch (tone) {
    case OnboardingFactTone::good:
        return Palette::green;
    case OnboardingFactTone::bad:
        return Palette::driftText;
    case OnboardingFactTone::neutral:
        break;
    }
    return Palette::textSecondary;
}

OnboardingRules::OnboardingRules(QObject *parent)
    : QObject(parent)
{
}

QVariantMap OnboardingRules::browserRow(const QVariant &browser) const
{
    if (browser.metaType() != QMetaType::fromType<BrowserPermission>())
        return {{QStringLiteral("statusText"), QString()}, {QStringLiteral("connected"), false},
                {QStringLiteral("control"), controlName(BrowserRowLook::Control::none)}};
    const auto permission = browser.value<BrowserPermission>();
    const BrowserRowLook look =
        browserRowLook(permission.entry.isScriptable, permission.status, permission.entry.isRunning,
                       permission.launchFailed);
    return {{QStringLiteral("statusText"), look.statusText},
            {QStringLiteral("connected"), look.connected},
            {QStringLiteral("control"), controlName(look.control)}};
}

QVariantMap OnboardingRules::trackingCard(bool trackingEnabled, const QString &unavailableReason) const
{
    const TrackingCardLook look = trackingCardLook(trackingEnabled, unavailableReason);
    return {{QStringLiteral("symbol"), look.symbol},
            {QStringLiteral("symbolColor"), look.symbolColor},
            {QStringLiteral("title"), look.title},
            {QStringLiteral("explanation"), look.explanation}};
}

QVariantMap OnboardingRules::notificationCard(int status) const
{
    using Status = NotificationPermission::Status;
    const bool known = status >= int(Status::notDetermined) && status <= int(Status::ephemeral);
    const NotificationCardLook look = notificationCardLook(known ? Status(status) : Status::notDetermined);
    QString control = QStringLiteral("none");
    if (look.control == NotificationCardLook::Control::checkMark)
        control = QStringLiteral("checkMark");
    else if (look.control == NotificationCardLook::Control::checkAgain)
        control = QStringLiteral("checkAgain");
    return {{QStringLiteral("subtitle"), look.subtitle}, {QStringLiteral("control"), control}};
}

bool OnboardingRules::takesReturn(QObject *focusItem) const
{
    return focusItem
        && (focusItem->inherits("QQuickTextInput") || focusItem->inherits("QQuickTextEdit")
            || focusItem->inherits("QQuickAbstractButton"));
}

QColor OnboardingRules::factToneColor(const QString &tone) const
{
    return onboardingFactToneColor(parseOnboardingFactTone(tone).value_or(OnboardingFactTone::neutral));
}

} // namespace quillmark
