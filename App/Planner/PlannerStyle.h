#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** The planner controls' colour tables and strong fonts for QML (PlannerButtonStyle, PlannerLook).
    Stateless. A kind is "choice", "primary", "secondary" or "quiet"; other text reads as primary. */
class PlannerStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont strongCallout READ strongCallout CONSTANT FINAL)
    Q_PROPERTY(QFont strongCaption READ strongCaption CONSTANT FINAL)

public:
    using QObject::QObject;

    /** 11.5 px semibold: section titles, button labels, empty-state titles. */
    [[nodiscard]] static QFont strongCallout();
    /** 10.5 px semibold: the save prompt's button. */
    [[nodiscard]] static QFont strongCaption();

    Q_INVOKABLE [[nodiscard]] QColor buttonLabel(const QString &kind, bool selected, bool enabled, bool hovered,
                                                 bool pressed) const;
    Q_INVOKABLE [[nodiscard]] QColor buttonBackground(const QString &kind, bool selected, bool enabled, bool hovered,
                                                      bool pressed) const;
    Q_INVOKABLE [[nodiscard]] QColor buttonBorder(const QString &kind, bool selected, bool enabled, bool hovered,
                                                  bool pressed) const;
    Q_INVOKABLE [[nodiscard]] double buttonOpacity(bool enabled) const { return enabled ? 1.0 : 0.55; }

    Q_INVOKABLE [[nodiscard]] QColor inputBorder(bool hasError, bool focused) const;
    Q_INVOKABLE [[nodiscard]] QColor inputBackground(bool hovered, bool enabled) const;
    Q_INVOKABLE [[nodiscard]] QColor badgeBorder(bool hovering) const;
    Q_INVOKABLE [[nodiscard]] QColor badgeRemoveTint(bool hovering) const;
    Q_INVOKABLE [[nodiscard]] QColor appRowBackground(bool selected, bool hovered) const;
};

} // namespace quillmark
