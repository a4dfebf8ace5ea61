#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quillmark {

/** The tone of an onboarding fact row: the colour of its symbol. */
enum class OnboardingFactTone { good, bad, neutral };

/** "good", "bad" or "neutral"; anything else is none. */
[[nodiscard]] std::optional<OnboardingFactTone> parseOnboardingFactTone(const QString &text);
/** good green, bad rose, neutral grey. */
[[nodiscard]] QColor onboardingFactToneColor(OnboardingFactTone tone);

/** The onboarding's and the settings' rules for QML (`OnboardingRules.browserRow(browser)`).
    Stateless. */
class OnboardingRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OnboardingRules(QObject *parent = nullptr);

    /** A BrowserPermission's row (browserRowLook): statusText, connected and control, one of
        "none", "connect", "openAndConnect", "disconnect". Anything else than a BrowserPermission
        gives an empty status and no control. */
    Q_INVOKABLE [[nodiscard]] QVariantMap browserRow(const QVariant &browser) const;

    /** The tracking step's card (trackingCardLook): symbol, symbolColor, title,
        explanation. */
    Q_INVOKABLE [[nodiscard]] QVariantMap trackingCard(bool trackingEnabled, const QString &unavailableReason) const;

    /** The notification card (notificationCardLook) of a NotificationPermission::Status:
        subtitle and control, one of "none", "checkMark", "checkAgain". */
    Q_INVOKABLE [[nodiscard]] QVariantMap notificationCard(int status) const;

    /** The item with the keyboard focus keeps Return for itself: a text field (Return submits
        it) or a button (Return presses it). Null takes nothing. */
    Q_INVOKABLE [[nodiscard]] bool takesReturn(QObject *focusItem) const;

    /** The symbol colour of a fact's tone; an unknown tone is neutral. */
    Q_INVOKABLE [[nodiscard]] QColor factToneColor(const QString &tone) const;
};

} // namespace quillmark
