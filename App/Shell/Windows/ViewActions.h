#pragma once

#include "FocusKit/Records/Session.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

namespace quillmark {

/**
 * The callbacks a window's view calls (onOpenGoals, onFinish, ...), by name, for QML:
 * `actions.trigger("onOpenGoals")`, or with a session for the session-taking ones
 * (`actions.triggerWithSession("onOpenSession", session)`). An unknown name does nothing.
 */
class ViewActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window factory")
    Q_PROPERTY(QStringList names READ names CONSTANT FINAL)

public:
    using Action = std::function<void()>;
    using SessionAction = std::function<void(const focuskit::Session &)>;

    explicit ViewActions(QObject *parent = nullptr);

    /** Adds an action; an empty function is left out. */
    ViewActions &add(const QString &name, Action action);
    ViewActions &add(const QString &name, SessionAction action);

    /** Every name, plain actions first, each group in the order added. */
    [[nodiscard]] QStringList names() const;
    /** The names of the actions that take no argument. */
    Q_INVOKABLE [[nodiscard]] QStringList plainNames() const { return m_plainOrder; }

    Q_INVOKABLE void trigger(const QString &name) const;
    /** `session` holds a focuskit::Session (as models hand it to QML); anything else does nothing. */
    Q_INVOKABLE void triggerWithSession(const QString &name, const QVariant &session) const;

private:
    std::map<QString, Action> m_plain;
    std::map<QString, SessionAction> m_withSession;
    QStringList m_plainOrder;
    QStringList m_sessionOrder;
};

} // namespace quillmark
