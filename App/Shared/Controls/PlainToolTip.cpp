#include "App/Shared/Controls/PlainToolTip.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace quillmark {

namespace {
Q_LOGGING_CATEGORY(lcControls, "quillmark.shared.controls")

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

void PlainToolTip::setArea(QQuickItem *area)
{
    if (area == m_area)
        return;
    m_area = area;
    place();
    Q_EMIT areaChanged();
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
        qCWarning(lcControls) << "a tooltip could not be built:" << popup->errorString();
        return;
    }
    toolTip->setParent(this);
    m_toolTip = toolTip;
    // the width follows the text
    connect(toolTip, SIGNAL(widthChanged()), this, SLOT(place()));
    place();
    // shown once built, so the tooltip's own delay holds it back as it holds back every other
    toolTip->setProperty("visible", true);
    Q_EMIT toolTipChanged();
}

void PlainToolTip::place()
{
    auto *item = qobject_cast<QQuickItem *>(parent());
    if (!m_toolTip || !m_area || !item)
        return;
    const double width = m_toolTip->property("width").toDouble();
    const QRectF area = m_area->mapRectToItem(item, m_area->boundingRect());
    const double centred = (item->width() - width) / 2;
    // an area narrower than the tooltip keeps its left edge
    const double x = std::max(area.left(), std::min(centred, area.right() - width));
    m_toolTip->setProperty("shift", x - centred);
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
