#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * The desktop's "reduce motion" accessibility setting: while reduce is true, views change at once
 * instead of animating. Off until the desktop says otherwise. Main thread only.
 */
class MotionPreference : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool reduce READ reduce NOTIFY reduceChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] virtual bool reduce() const = 0;

Q_SIGNALS:
    void reduceChanged();
};

} // namespace quillmark
