#include "App/Shared/Controls/PlainToolTip.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <utility>

namespace quillmark {

namespace {
Q_LOGGING_CATEGORY(lcToolTip, "quillmark.views")

/** The popup's component, one per engine rather than one per tooltip. */
QQmlComponent *popupComponent(QQmlEngine &engine)
{
    const QString name = QStringLiteral("plainToolTipPopup");
    if (auto *component = engine.findChild<QQmlComponent *>(name, Qt::FindDirectChildrenOnly))
        return component;
    auto *component = new QQmlComponent(&engine, &engine);
    component->setObjectName(name);
    component->setData("import Quillmark\nPlainToolTipPopup {}\n", QUrl());
    return component;
}

} // namespace

PlainToolTip::PlainToolTip(QObject *parent)
    : QObject(parent)
{
}

PlainToolTip::~PlainToolTip() = default; // a built tooltip is a child and goes with it

void PlainToolTip::setVisible(bool visible)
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

void PlainToolTip::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_toolTip)
        m_toolTip->setProperty("text", m_text);
    Q_EMIT textChanged();
}

void PlainToolTip::componentComplete()
{
    m_complete = true;
    if (m_visible)
        build();
}

void PlainToolTip::build()
{
    QQmlContext *context = qmlContext(this);
    if (!m_complete || m_toolTip || !context)
        return;
    QQmlComponent *popup = popupComponent(*context->engine());
    auto *item = qobject_cast<QQuickItem *>(parent());
    QObject *toolTip = popup->createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue(item)}, {QStringLiteral("text"), m_text}}, context);
    if (!toolTip) {
        qCWarning(lcToolTip) << "a tooltip could not be built:" << popup->errorString();
        return;
    }
    toolTip->setParent(this);
    m_toolTip = toolTip;
    // shown once built, so the tooltip's own delay holds it back as it holds back every other
    toolTip->setProperty("visible", true);
    Q_EMIT toolTipChanged();
}

void PlainToolTip::release()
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
