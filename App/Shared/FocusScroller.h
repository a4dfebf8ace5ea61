#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * Keeps the keyboard's place in sight in a scrolling view: `FocusScroller { flickable: scroller }`
 * (for a ScrollView, its `contentItem`). When the focus moves onto an item of the flickable's content,
 * the view scrolls the least that shows that item whole; Up, Down, Page Up, Page Down, Home and End
 * that the focused control leaves unused scroll the view (ScrollSteps). Of nested scrollers the inner
 * one moves first, so each outer one shows the item where the inner one put it.
 */
class FocusScroller : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged FINAL)

public:
    explicit FocusScroller(QObject *parent = nullptr);
    ~FocusScroller() override;

    [[nodiscard]] QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);

    /** Scrolls the flickable so that `item`, when it lies in its content, is shown whole. */
    Q_INVOKABLE void reveal(QQuickItem *item);

Q_SIGNALS:
    void flickableChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    void revealFocus();
    void setContentY(double contentY);

    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_focusConnection;
};

} // namespace quillmark
