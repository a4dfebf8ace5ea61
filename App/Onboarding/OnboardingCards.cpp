#include "App/Onboarding/OnboardingCards.h"

#include "App/Shared/Theme/Palette.h"

#include <QCoreApplication>

namespace quillmark {

namespace {

QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

} // namespace

TrackingCardLook trackingCardLook(bool trackingEnabled, const QString &unavailableReason)
{
    const char *context = "OnboardingTrackingStep";
    if (!unavailableReason.isEmpty()) {
        return {QStringLiteral("exclamationmark.triangle"), Palette::driftText,
                text(context, "Activity tracking can\u2019t see this desktop"), unavailableReason};
    }
    if (trackingEnabled) {
        return {QStringLiteral("checkmark.circle.fill"), Palette::green, text(context, "Activity tracking is on"),
                text(context, "Records the active app, including between sessions. Change it whenever you like in "
                              "Settings.")};
    }
    return {QStringLiteral("waveform.path.ecg"), Palette::green, text(context, "Activity tracking"),
            text(context, "Records the active app, including between sessions. Continue turns it on; you can change "
                          "it later in Settings.")};
}

NotificationCardLook notificationCardLook(NotificationPermission::Status status)
{
    using Status = NotificationPermission::Status;
    const char *context = "OnboardingExtrasStep";
    switch (status) {
    case Status::authorized:
    case Status::provisional:
    case Status::ephemeral:
        return {text(context, "Enabled. A notification when your session ends."),
                NotificationCardLook::Control::checkMark};
    case Status::denied:
        return {text(context, "No notification service is running on this desktop."),
                NotificationCardLook::Control::checkAgain};
    case Status::notDetermined:
        break;
    }
    return {text(context, "Get a notification when your time is up."), NotificationCardLook::Control::none};
}

} // namespace quillmark
