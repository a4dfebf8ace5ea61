#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * The one tooltip of every window: declare it inside the item it explains and bind `visible` to
 * that item's hover. It builds a PlainToolTipPopup over that item when `visible` turns true and
 * destroys it once hidden again, so every row and icon of a long list costs one small object
 * instead of a popup with its item, label and background. The built popup (`toolTip`, null while
 * none is wanted) is given the text and shown by this object; it keeps its own delay.
 */
class PlainToolTip : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QObject *toolTip READ toolTip NOTIFY toolTipChanged FINAL)

public:
    explicit PlainToolTip(QObject *parent = nullptr);
    ~PlainToolTip() override;

    [[nodiscard]] bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QObject *toolTip() const { return m_toolTip; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void visibleChanged();
    void textChanged();
    void toolTipChanged();

private:
    void build();
    void release();

    QPointer<QObject> m_toolTip;
    QString m_text;
    bool m_visible = false;
    bool m_complete = false;
};

} // namespace quillmark
