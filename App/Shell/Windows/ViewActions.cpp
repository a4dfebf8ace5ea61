#include "App/Shell/Windows/ViewActions.h"

namespace quillmark {

ViewActions::ViewActions(QObject *parent)
    : QObject(parent)
{
}

ViewActions &ViewActions::add(const QString &name, Action action)
{
    if (action) {
        m_plain[name] = std::move(action);
        m_plainOrder.append(name);
    }
    return *this;
}

ViewActions &ViewActions::add(const QString &name, SessionAction action)
{
    if (action) {
        m_withSession[name] = std::move(action);
        m_sessionOrder.append(name);
    }
    return *this;
}

QStringList ViewActions::names() const
{
    return m_plainOrder + m_sessionOrder;
}

void ViewActions::trigger(const QString &name) const
{
    if (const auto found = m_plain.find(name); found != m_plain.end())
        found->second();
}

void ViewActions::triggerWithSession(const QString &name, const QVariant &session) const
{
    const auto found = m_withSession.find(name);
    if (found == m_withSession.end() || !session.canConvert<focuskit::Session>())
        return;
    found->second(session.value<focuskit::Session>());
}

} // namespace quillmark
