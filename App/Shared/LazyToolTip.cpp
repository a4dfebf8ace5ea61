#include "App/Shared/LazyToolTip.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include <utility>

namespace quillmark {

namespace {
Q_LOGGING_CATEGORY(lcToolTip, "quillmark.views")
}

LazyToolTip::LazyToolTip(QObject *parent)
    : QObject(parent)
{
}

LazyToolTip::~LazyToolTip() = default; // a built tooltip is a child and goes with it

void LazyToolTip::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (m_visible)
        build();
    else
        release();
    Q_EMIT visibleChanged();
}

void LazyToolTip::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_toolTip)
        m_toolTip->setProperty("text", m_text);
    Q_EMIT textChanged();
}

void LazyToolTip::setPopup(QQmlComponent *popup)
{
    if (popup == m_popup)
        return;
    m_popup = popup;
    Q_EMIT popupChanged();
}

void LazyToolTip::componentComplete()
{
    m_complete = true;
    if (m_visible)
        build();
}

void LazyToolTip::build()
{
    if (!m_complete || m_toolTip || !m_popup)
        return;
    auto *item = qobject_cast<QQuickItem *>(parent());
    QObject *toolTip = m_popup->createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue(item)}, {QStringLiteral("text"), m_text}},
        m_popup->creationContext());
    if (!toolTip) {
        qCWarning(lcToolTip) << "a tooltip could not be built:" << m_popup->errorString();
        return;
    }
    toolTip->setParent(this);
    m_toolTip = toolTip;
    // shown once built, so the tooltip's own delay holds it back as it holds back every other
    toolTip->setProperty("visible", true);
    Q_EMIT toolTipChanged();
}

void LazyToolTip::release()
{
    QObject *toolTip = std::exchange(m_toolTip, nullptr);
    if (!toolTip)
        return;
    toolTip->setProperty("visible", false);
    // a tooltip still fading out goes once it has closed
    if (toolTip->property("visible").toBool())
        connect(toolTip, SIGNAL(closed()), toolTip, SLOT(deleteLater()));
    else
        toolTip->deleteLater();
    Q_EMIT toolTipChanged();
}

} // namespace quillmark
