#pragma once

#include "FocusKit/Records/WorkTarget.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quillmark {

/**
 * A list of work targets that one owner keeps and the planner's views edit in place: the planner's
 * rules, or another window's own work list. Every edit writes the whole list at once and notifies
 * only when it differs. Main thread only.
 */
class WorkRuleList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The owner of a work list creates it")
    Q_PROPERTY(int count READ count NOTIFY rulesChanged FINAL)
    Q_PROPERTY(int appCount READ appCount NOTIFY rulesChanged FINAL)
    Q_PROPERTY(int siteCount READ siteCount NOTIFY rulesChanged FINAL)

public:
    explicit WorkRuleList(QObject *parent = nullptr);

    [[nodiscard]] const std::vector<focuskit::WorkTarget> &rules() const { return m_rules; }
    void setRules(const std::vector<focuskit::WorkTarget> &rules);

    [[nodiscard]] int count() const { return int(m_rules.size()); }
    [[nodiscard]] int appCount() const;
    [[nodiscard]] int siteCount() const;

    /** Removes every target with this id; the others keep their order. */
    Q_INVOKABLE void removeById(const QString &id);

Q_SIGNALS:
    void rulesChanged();

private:
    std::vector<focuskit::WorkTarget> m_rules;
};

} // namespace quillmark
