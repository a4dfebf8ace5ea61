#pragma once

#include "App/Ship/CargoHover.h"
#include "App/Ship/CargoSessionListModel.h"

#include <QDate>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

class DailyShipModel;

/**
 * Everything the "Daily cargo" card shows, worked out from its DailyShipModel: the header's dates,
 * the error, the cubes and loading cube, the coins panel, the footer and the day list. The view only
 * lays these out and calls back. Every value is recomputed when the model changes, the pointer moves
 * over a cube or the clock's day is asked again; `changed` fires once per recompute that differs.
 * "Now" is the model's clock. Main thread only.
 */
class DailyShipViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quillmark::DailyShipModel *model READ model WRITE setModel NOTIFY modelChanged FINAL)
    Q_PROPERTY(QString hint READ hint WRITE setHint NOTIFY hintChanged FINAL)
    Q_PROPERTY(QString shippedDescription READ shippedDescription NOTIFY hintChanged FINAL)
    Q_PROPERTY(QString cubeDescription READ cubeDescription NOTIFY hintChanged FINAL)
    Q_PROPERTY(bool showsToday READ showsToday NOTIFY changed FINAL)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString spokenDate READ spokenDate NOTIFY changed FINAL)
    Q_PROPERTY(QDate shownDate READ shownDate NOTIFY changed FINAL)
    Q_PROPERTY(QDate today READ today NOTIFY changed FINAL)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY changed FINAL)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY changed FINAL)
    Q_PROPERTY(int shownDay READ shownDay NOTIFY changed FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(quillmark::CargoSessionListModel *cubes READ cubes CONSTANT FINAL)
    Q_PROPERTY(bool hasRunning READ hasRunning NOTIFY changed FINAL)
    Q_PROPERTY(double loadingX READ loadingX NOTIFY changed FINAL)
    Q_PROPERTY(double loadingY READ loadingY NOTIFY changed FINAL)
    Q_PROPERTY(QString loadingToolTip READ loadingToolTip NOTIFY changed FINAL)
    Q_PROPERTY(QString dayCoins READ dayCoins NOTIFY changed FINAL)
    Q_PROPERTY(QString coinsWord READ coinsWord NOTIFY changed FINAL)
    Q_PROPERTY(QString coinsAccessibleText READ coinsAccessibleText NOTIFY changed FINAL)
    Q_PROPERTY(QString shippedText READ shippedText NOTIFY changed FINAL)
    Q_PROPERTY(bool canExplore READ canExplore NOTIFY changed FINAL)
    Q_PROPERTY(QString overflowNote READ overflowNote NOTIFY changed FINAL)
    Q_PROPERTY(QString footerText READ footerText NOTIFY changed FINAL)
    Q_PROPERTY(QString dayListTitle READ dayListTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString dayListSummary READ dayListSummary NOTIFY changed FINAL)
    Q_PROPERTY(int dayListHeight READ dayListHeight NOTIFY changed FINAL)
    Q_PROPERTY(quillmark::CargoSessionListModel *dayList READ dayList CONSTANT FINAL)
    Q_PROPERTY(double designWidth READ designWidth CONSTANT FINAL)
    Q_PROPERTY(QSizeF cubeDesignSize READ cubeDesignSize CONSTANT FINAL)

public:
    explicit DailyShipViewModel(QObject *parent = nullptr);

    [[nodiscard]] DailyShipModel *model() const { return m_model; }
    void setModel(DailyShipModel *model);

    /** What a screen reader hears after each control's own description: in the island, the
        running session's time left; empty elsewhere. */
    [[nodiscard]] QString hint() const { return m_hint; }
    void setHint(const QString &hint);
    /** The descriptions of the shipped button and of a session's cube, each followed by hint. */
    [[nodiscard]] QString shippedDescription() const;
    [[nodiscard]] QString cubeDescription() const;

    [[nodiscard]] bool showsToday() const { return m_state.showsToday; }
    [[nodiscard]] QString dateLabel() const { return m_state.dateLabel; }
    [[nodiscard]] QString spokenDate() const { return m_state.spokenDate; }
    [[nodiscard]] QDate shownDate() const { return m_state.shownDate; }
    [[nodiscard]] QDate today() const { return m_state.today; }
    [[nodiscard]] int shownYear() const { return m_state.shownDate.year(); }
    /** 1 to 12. */
    [[nodiscard]] int shownMonth() const { return m_state.shownDate.month(); }
    [[nodiscard]] int shownDay() const { return m_state.shownDate.day(); }
    /** The failed load's description; empty after a successful one. */
    [[nodiscard]] QString errorText() const { return m_state.errorText; }
    [[nodiscard]] CargoSessionListModel *cubes() { return &m_cubes; }
    [[nodiscard]] bool hasRunning() const { return m_state.hasRunning; }
    [[nodiscard]] double loadingX() const { return m_state.loadingOrigin.x(); }
    [[nodiscard]] double loadingY() const { return m_state.loadingOrigin.y(); }
    [[nodiscard]] QString loadingToolTip() const { return m_state.loadingToolTip; }
    [[nodiscard]] QString dayCoins() const { return m_state.dayCoins; }
    /** "coin" beside one coin, "coins" beside any other count. */
    [[nodiscard]] QString coinsWord() const { return m_state.coinsWord; }
    [[nodiscard]] QString coinsAccessibleText() const { return m_state.coinsAccessibleText; }
    [[nodiscard]] QString shippedText() const { return m_state.shippedText; }
    [[nodiscard]] bool canExplore() const { return m_state.canExplore; }
    /** "+3 more · explore all", or empty when the ship carries every cube. */
    [[nodiscard]] QString overflowNote() const { return m_state.overflowNote; }
    [[nodiscard]] QString footerText() const { return m_state.footerText; }
    [[nodiscard]] QString dayListTitle() const { return m_state.dayListTitle; }
    [[nodiscard]] QString dayListSummary() const { return m_state.dayListSummary; }
    [[nodiscard]] int dayListHeight() const { return m_state.dayListHeight; }
    [[nodiscard]] CargoSessionListModel *dayList() { return &m_dayList; }

    Q_INVOKABLE void previousDay();
    Q_INVOKABLE void nextDay();
    Q_INVOKABLE void showToday();
    /** Shows `date` (a date after today shows today) and reloads it. */
    Q_INVOKABLE void selectDate(QDate date);
    /**
     * The calendar's questions about one of its days, `month` from 1 to 12. A day comes as numbers,
     * not as a JavaScript date: QML compares dates unreliably and moves them across time zones.
     * Today is asked of the clock at each call.
     */
    [[nodiscard]] Q_INVOKABLE bool isAfterToday(int year, int month, int day) const;
    [[nodiscard]] Q_INVOKABLE bool isShownDay(int year, int month, int day) const;
    /** The day as a screen reader says it, in the locale's long format ("Tuesday, March 5, 2024"). */
    [[nodiscard]] Q_INVOKABLE QString spokenDay(int year, int month, int day) const;
    /** Whether the calendar may step on from the month: not past today's month. */
    [[nodiscard]] Q_INVOKABLE bool hasMonthAfter(int year, int month) const;
    /** Shows the calendar's day and returns true; refuses a day after today (or no such day). */
    Q_INVOKABLE bool pickDay(int year, int month, int day);
    /** Loads the shown day again. */
    Q_INVOKABLE void retry();
    Q_INVOKABLE void enterCube(const QString &sessionId);
    Q_INVOKABLE void exitCube(const QString &sessionId);
    /** The day to explore: the shown past day's start, or now for today. */
    [[nodiscard]] Q_INVOKABLE double exploreDayInstant() const;
    /** Where the 400 × 162 picture goes in a scene of `width` × `height`: scaled to fit, centred. */
    [[nodiscard]] Q_INVOKABLE QRectF pictureRect(double width, double height) const;
    /** The picture's width and a cube's size in the picture's own units, which pictureRect scales. */
    [[nodiscard]] static double designWidth();
    [[nodiscard]] static QSizeF cubeDesignSize();

Q_SIGNALS:
    void modelChanged();
    void hintChanged();
    void changed();

private:
    struct State
    {
        bool showsToday = true;
        QString dateLabel;
        QString spokenDate;
        QDate shownDate;
        QDate today;
        QString errorText;
        bool hasRunning = false;
        QPointF loadingOrigin;
        QString loadingToolTip;
        QString dayCoins;
        QString coinsWord;
        QString coinsAccessibleText;
        QString shippedText;
        bool canExplore = false;
        QString overflowNote;
        QString footerText;
        QString dayListTitle;
        QString dayListSummary;
        int dayListHeight = 0;

        bool operator==(const State &) const = default;
    };

    void recompute();
    void dayChanged();
    /** Today by the model's clock; needs a model. */
    [[nodiscard]] QDate currentDate() const;
    /** `own`, then the hint, as one description. */
    [[nodiscard]] QString withHint(const QString &own) const;

    QPointer<DailyShipModel> m_model;
    CargoHover m_hover;
    std::optional<QString> m_hoveredSessionId; // the footer's hovered session; cleared on a new day
    State m_state;
    CargoSessionListModel m_cubes;
    CargoSessionListModel m_dayList;
    QString m_hint;
};

} // namespace quillmark
