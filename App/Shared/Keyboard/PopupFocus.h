#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * The keyboard around a popup (a Popup, Menu or Dialog): `PopupFocus { popup: calendar }`. When the
 * popup opens it closes any other popup of its window that has a PopupFocus, so only one is open at
 * a time, and, with `focusesFirst`, puts the keyboard on its first control. When it closes, the
 * keyboard goes back to the item that had it before it opened, unless the user has put it somewhere
 * outside the popup since (Qt otherwise leaves it on the window's content, which no one can see, or
 * on whichever control of the window's last focus scope had it).
 */
class PopupFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged FINAL)
    Q_PROPERTY(bool focusesFirst READ focusesFirst WRITE setFocusesFirst NOTIFY focusesFirstChanged FINAL)

public:
    explicit PopupFocus(QObject *parent = nullptr);
    ~PopupFocus() override;

    [[nodiscard]] QObject *popup() const { return m_popup; }
    void setPopup(QObject *popup);
    [[nodiscard]] bool focusesFirst() const { return m_focusesFirst; }
    void setFocusesFirst(bool focusesFirst);

Q_SIGNALS:
    void popupChanged();
    void focusesFirstChanged();

private Q_SLOTS:
    void aboutToShow();
    void opened();
    void aboutToHide();
    void closed();

private:
    [[nodiscard]] QQuickWindow *window() const;
    [[nodiscard]] QQuickItem *popupItem() const;
    /** Whether `focus` is in another popup with a PopupFocus, one that opened as this one closed. */
    [[nodiscard]] bool inOtherPopup(const QQuickItem *focus) const;

    QPointer<QObject> m_popup;
    QPointer<QQuickItem> m_opener;
    bool m_focusesFirst = true;
    Qt::FocusReason m_openerReason = Qt::PopupFocusReason;
    bool m_keyboardInside = false;
};

} // namespace quillmark
