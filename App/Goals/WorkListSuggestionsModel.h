#pragma once

#include "FocusKit/Analytics/ContextRanker.h"
#include "FocusKit/Records/Goal.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quillmark {

class FocusModel;

/**
 * The apps and websites of the last seven days that no work list holds yet, most time first, at
 * most eight: loaded when made (the view comes on screen) and again after each add, never else.
 * A failed load shows nothing, like having no suggestions.
 */
class WorkListSuggestionsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The goal editor creates its suggestions")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY countChanged FINAL)

public:
    static constexpr int limit = 8;

    enum Role {
        LabelRole = Qt::UserRole,
        DurationTextRole,
    };

    WorkListSuggestionsModel(FocusModel &focus, focuskit::Goal goal, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool isEmpty() const { return m_candidates.empty(); }

    /** Adds the row's app or website to the goal's work list unless it holds it already (as a
        whole site), then loads the suggestions again (also when the add failed). */
    Q_INVOKABLE void add(int row);

Q_SIGNALS:
    void countChanged();

private:
    void load();
    [[nodiscard]] bool isInWorkList(const focuskit::ContextRanker::Candidate &candidate) const;

    FocusModel &m_focus;
    focuskit::Goal m_goal;
    std::vector<focuskit::ContextRanker::Candidate> m_candidates;
};

} // namespace quillmark
