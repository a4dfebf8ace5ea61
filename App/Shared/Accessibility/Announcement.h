#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * Heard, not seen: a sentence a screen reader speaks as it changes, wherever the keyboard is. It
 * draws nothing and takes no room.
 *
 *     Announcement { text: flow.stepAnnouncement }
 *
 * A sentence is said only where the user could be: once the item is made (the text it is made
 * with is not news), in a window on screen, from a part of it that shows (not from a page behind
 * another). How it is said depends on Qt (see QtAccessibility).
 */
class Announcement : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)

public:
    explicit Announcement(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);

Q_SIGNALS:
    void textChanged();

protected:
    void componentComplete() override;

private:
    [[nodiscard]] bool isHeard() const;

    QString m_text;
};

} // namespace quillmark
