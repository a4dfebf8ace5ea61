#pragma once

#include <QObject>

namespace quillmark {

/** Tells when the primary screen changes, or its geometry or available geometry does (a panel
    appears, the resolution changes). Main thread. */
class PrimaryScreenWatch : public QObject
{
    Q_OBJECT

public:
    explicit PrimaryScreenWatch(QObject *parent = nullptr);

Q_SIGNALS:
    void changed();
};

} // namespace quillmark
