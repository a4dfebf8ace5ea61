#include "App/Shared/FocusScroller.h"

#include "App/Shared/ScrollSteps.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <QHash>

namespace quillmark {

namespace {

// room for the focus ring and a glimpse of what follows
constexpr double revealMarginPx = 12;

// every flickable that has a scroller, to find the scrollers around the focus from the inside out
QHash<const QQuickItem *, FocusScroller *> &scrollers()
{
    static QHash<const QQuickItem *, FocusScroller *> all;
    return all;
}

} // namespace

FocusScroller::FocusScroller(QObject *parent)
    : QObject(parent)
{
}

FocusScroller::~FocusScroller()
{
    if (m_flickable)
        scrollers().remove(m_flickable);
}

void FocusScroller::setFlickable(QQuickItem *flickable)
{
    if (flickable == m_flickable)
        return;
    if (m_flickable) {
        m_flickable->removeEventFilter(this);
        disconnect(m_flickable, nullptr, this, nullptr);
        scrollers().remove(m_flickable);
    }
    m_flickable = flickable;
    if (m_flickable) {
        scrollers().insert(m_flickable, this);
        const QQuickItem *key = m_flickable;
        connect(m_flickable, &QObject::destroyed, this, [key] { scrollers().remove(key); });
        m_flickable->installEventFilter(this);
        connect(m_flickable, &QQuickItem::windowChanged, this, &FocusScroller::watchWindow);
    }
    watchWindow();
    Q_EMIT flickableChanged();
}

void FocusScroller::watchWindow()
{
    QQuickWindow *window = m_flickable ? m_flickable->window() : nullptr;
    if (window == m_window)
        return;
    disconnect(m_focusConnection);
    m_window = window;
    if (m_window)
        m_focusConnection = connect(m_window, &QQuickWindow::activeFocusItemChanged, this,
                                    &FocusScroller::revealFocus);
}

void FocusScroller::revealFocus()
{
    QQuickItem *focus = m_window ? m_window->activeFocusItem() : nullptr;
    QList<FocusScroller *> around; // innermost first
    for (QQuickItem *item = focus ? focus->parentItem() : nullptr; item; item = item->parentItem()) {
        if (FocusScroller *scroller = scrollers().value(item))
            around.append(scroller);
    }
    // the innermost scroller moves them all, each after the ones inside it
    if (around.value(0) != this)
        return;
    for (FocusScroller *scroller : std::as_const(around))
        scroller->reveal(focus);
}

void FocusScroller::reveal(QQuickItem *item)
{
    if (!m_flickable || !item)
        return;
    auto *content = m_flickable->property("contentItem").value<QQuickItem *>();
    if (!content || !content->isAncestorOf(item))
        return;
    const QRectF span = item->mapRectToItem(content, item->boundingRect());
    setContentY(ScrollSteps::contentYRevealing(span.top(), span.bottom(), m_flickable->property("contentY").toDouble(),
                                               m_flickable->height(),
                                               m_flickable->property("contentHeight").toDouble(), revealMarginPx));
}

void FocusScroller::setContentY(double contentY)
{
    if (contentY != m_flickable->property("contentY").toDouble())
        m_flickable->setProperty("contentY", contentY);
}

bool FocusScroller::eventFilter(QObject *watched, QEvent *event)
{
    // Key events reach the flickable only when the focused control inside it left them unused.
    if (watched == m_flickable && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        if (const auto key = ScrollSteps::keyOf(press->key(), int(press->modifiers()))) {
            const double contentHeight = m_flickable->property("contentHeight").toDouble();
            if (contentHeight > m_flickable->height()) {
                setContentY(ScrollSteps::contentYAfter(*key, m_flickable->property("contentY").toDouble(),
                                                       m_flickable->height(), contentHeight));
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillmark
