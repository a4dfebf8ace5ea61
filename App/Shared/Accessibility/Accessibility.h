#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * What a screen reader hears of an item, in a form that stays put on Qt 6.4. Attached in QML:
 *
 *     PlannerButton { text: "Log it"; Accessibility.name: "Log it, Reading, Tuesday 14:05" }
 *     AbstractButton { text: "Green"; Accessibility.checked: root.chosen }
 *     Collapsible { Accessibility.expanded: root.expanded }
 *     PlainLabel { text: clock; Accessibility.name: "Time remaining"; Accessibility.value: clock }
 *     Dialog { title: "Delete all Quillmark data?"; Accessibility.name: title }
 *
 * On a Popup or Dialog the facts go to the item Qt shows it in, which a screen reader hears as
 * the dialog: Qt 6.4 names it by nothing of the popup's own.
 *
 * Qt 6.4's buttons write their own text, checkable and checked state over `Accessible.*` when a
 * screen reader connects and whenever their text or state changes, so a name or state set there
 * is lost. The facts given here are written into the item's `Accessible` object and written again
 * whenever something overwrites them. Only the facts that are set are written.
 *
 * A control's role is its type's on Qt 6.4, whatever `Accessible.role` says: a choice that is
 * heard as a radio button or check box is a RadioButton or CheckBox (styled as needed), a tab a
 * TabButton. On a plain item `Accessible.role` works.
 *
 * Qt Quick's items have neither an expanded state nor a text value: a button with `expanded` set
 * is expandable and expanded or not (see ButtonStates); `value` (a clock, a figure) is its
 * description. Setting `checked` makes the item checkable; `selected` makes it selectable. Qt 6.4
 * does not tell a disabled item either: a button with `dimmable` set is heard as unavailable while
 * disabled (see ButtonStates), as Qt 6.8 hears every disabled item. A disabled item is also passed
 * over by Tab; a button that must stay reachable while it cannot act ("Start session" with nothing
 * to count as work) stays enabled and sets `unavailable` instead: it is heard as unavailable while
 * that is true, and its action must then do nothing.
 */
class Accessibility : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Accessibility is only attached to items")
    QML_ATTACHED(quillmark::Accessibility)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged FINAL)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged FINAL)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool dimmable READ dimmable WRITE setDimmable NOTIFY dimmableChanged FINAL)
    Q_PROPERTY(bool unavailable READ unavailable WRITE setUnavailable NOTIFY unavailableChanged FINAL)

public:
    explicit Accessibility(QObject *item);

    static Accessibility *qmlAttachedProperties(QObject *item);

    /** From now on, when a screen reader connects (Qt's accessibility turns on), gives every
        control of every Qt Quick window the facts Qt 6.4 gives only to controls made while one is
        connected: without this the island, made at start, would stay out of the tree and its
        buttons unnamed when Orca starts later. Installed by prepareQmlEngine; later calls do
        nothing. Main thread only. */
    static void watchScreenReaders();

    /** Qt's own `Accessible` object of `item`, which holds the facts Qt tells a screen reader;
        made when `make` is set, else null while the item has none (it is then out of the tree). */
    static QObject *qtFactsOf(const QObject &item, bool make);

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] bool checked() const { return m_checked; }
    void setChecked(bool checked);
    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected);
    [[nodiscard]] bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    /** Whether `expanded` was set: the item discloses something. */
    [[nodiscard]] bool expandable() const { return (m_set & expandedFact) != 0; }
    [[nodiscard]] QString value() const { return m_value; }
    void setValue(const QString &value);
    [[nodiscard]] bool dimmable() const { return m_dimmable; }
    void setDimmable(bool dimmable);
    [[nodiscard]] bool unavailable() const { return m_unavailable; }
    void setUnavailable(bool unavailable);
    /** Whether `unavailable` was set: the item can be heard as unavailable. */
    [[nodiscard]] bool canBeUnavailable() const { return (m_set & unavailableFact) != 0; }

Q_SIGNALS:
    void nameChanged();
    void checkedChanged();
    void selectedChanged();
    void expandedChanged();
    void valueChanged();
    void dimmableChanged();
    void unavailableChanged();

private Q_SLOTS:
    /** Writes every fact that is set into Qt's attached object where it differs. */
    void apply();
    /** Names the item by its text as it is now: for a button Qt stopped following. */
    void followText();
    /** Tells a screen reader that the item's enabled state changed. */
    void tellEnabled();

private:
    enum Fact : unsigned { nameFact = 1, checkedFact = 2, selectedFact = 4, expandedFact = 8, valueFact = 16,
                           unavailableFact = 32 };

    void set(Fact fact);
    /** Qt's `Accessible` object of the item, created on first use and watched from then on. */
    QObject *qtAttached();

    QPointer<QObject> m_qtAttached;
    unsigned m_set = 0;
    QString m_name;
    bool m_checked = false;
    bool m_selected = false;
    bool m_expanded = false;
    QString m_value;
    bool m_dimmable = false;
    bool m_unavailable = false;
};

} // namespace quillmark
