#pragma once

#include "App/Shared/Painted/PaintedItem.h"
#include <QString>

namespace quillmark {

/** An example site's logo (paintOnboardingSiteMark), "figma" or "youtube"; anything else draws
    nothing. Hidden from accessibility: the card's texts say what it is. */
class OnboardingSiteMarkItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingSiteMarkView)
    Q_PROPERTY(QString mark READ mark WRITE setMark NOTIFY markChanged FINAL)

public:
    explicit OnboardingSiteMarkItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QString mark() const { return m_mark; }
    void setMark(const QString &mark);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void markChanged();

private:
    QString m_mark;
};

} // namespace quillmark
