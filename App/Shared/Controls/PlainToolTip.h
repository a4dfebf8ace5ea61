#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * The one tooltip of every window: declare it inside the item it explains and bind `visible` to
 * that item's hover. It builds a PlainToolTipPopup over that item when `visible` turns true and
 * destroys it once hidden again, so every row and icon of a long list costs one small object
 * instead of a popup with its item, label and background. The built popup (`toolTip`, null while
 * none is wanted) is given the text and shown by this object; it keeps its own delay. Centred on
 * its item, it is kept across within `area` when one is given: a window drawn in a shape of its
 * own (the island) cuts off what reaches past that shape, though it lies inside the window.
 */
class PlainToolTip : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QQuickItem *area READ area WRITE setArea NOTIFY areaChanged FINAL)
    Q_PROPERTY(QObject *toolTip READ toolTip NOTIFY toolTipChanged FINAL)

public:
    explicit PlainToolTip(QObject *parent = nullptr);
    ~PlainToolTip() override;

    [[nodiscard]] bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QQuickItem *area() const { return m_area; }
    void setArea(QQuickItem *area);
    [[nodiscard]] QObject *toolTip() const { return m_toolTip; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void visibleChanged();
    void textChanged();
    void areaChanged();
    void toolTipChanged();

private:
    void build();
    void release();
    Q_SLOT void place();

    QPointer<QObject> m_toolTip;
    QPointer<QQuickItem> m_area;
    QString m_text;
    bool m_visible = false;
    bool m_complete = false;
};

} // namespace quillmark
