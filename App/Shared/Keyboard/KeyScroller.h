#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * Scrolls a view by keyboard: `KeyScroller { flickable: scroller }` (for a ScrollView, its
 * `contentItem`). Up, Down, Page Up, Page Down, Home and End that the focused control inside the
 * view leaves unused move the view (ScrollSteps); the focus stays where it is. (A Tab stop that
 * takes the focus is scrolled into view by KeyboardHabits.)
 */
class KeyScroller : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged FINAL)

public:
    explicit KeyScroller(QObject *parent = nullptr);

    [[nodiscard]] QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);

Q_SIGNALS:
    void flickableChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_flickable;
};

} // namespace quillmark
