#pragma once

#include "App/Shell/Settings/IslandProgressStyle.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quillmark {

class Settings;

/**
 * What the island shows besides the session: whether it is expanded, the expanded content's height,
 * the saved progress style and a pending update's version. The session itself and its actions are
 * FocusModel's, which holds this object.
 *
 * Every write stores the value and notifies only when it differs from the stored one (an absent
 * version equals only an absent one). Main thread only.
 */
class IslandState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The focus model holds the island's state")
    Q_PROPERTY(bool islandExpanded READ islandExpanded WRITE setIslandExpanded NOTIFY islandExpandedChanged FINAL)
    Q_PROPERTY(double islandExpandedHeight READ islandExpandedHeight WRITE setIslandExpandedHeight NOTIFY islandExpandedHeightChanged FINAL)
    Q_PROPERTY(QString islandProgressStyle READ islandProgressStyleText WRITE setIslandProgressStyleText NOTIFY islandProgressStyleChanged FINAL)
    Q_PROPERTY(QString pendingUpdateVersion READ pendingUpdateVersionText NOTIFY pendingUpdateVersionChanged FINAL)

public:
    /** The tallest expanded island content, in logical px; the island opens at it until its
        content reports its own height. */
    static constexpr double maxIslandExpandedHeight = 576;

    /** Reads the saved progress style; the settings must outlive it. */
    explicit IslandState(Settings &settings, QObject *parent = nullptr);

    [[nodiscard]] bool islandExpanded() const { return m_islandExpanded; }
    [[nodiscard]] double islandExpandedHeight() const { return m_islandExpandedHeight; }
    [[nodiscard]] IslandProgressStyle islandProgressStyle() const { return m_islandProgressStyle; }
    [[nodiscard]] const std::optional<QString> &pendingUpdateVersion() const { return m_pendingUpdateVersion; }

    /** Only the coordinator expands and collapses the island, so it can drive the panel as well. */
    void setIslandExpanded(bool expanded);
    void setIslandExpandedHeight(double height);
    /** Stores the style's text under "islandProgressStyle" every time, equal or not. */
    void setIslandProgressStyle(IslandProgressStyle style);
    void setPendingUpdateVersion(const std::optional<QString> &version);

    [[nodiscard]] QString islandProgressStyleText() const { return IslandProgressStyles::toString(m_islandProgressStyle); }
    void setIslandProgressStyleText(const QString &text);
    [[nodiscard]] QString pendingUpdateVersionText() const { return m_pendingUpdateVersion.value_or(QString()); }

Q_SIGNALS:
    void islandExpandedChanged();
    void islandExpandedHeightChanged();
    void islandProgressStyleChanged();
    void pendingUpdateVersionChanged();

private:
    Settings &m_settings;
    bool m_islandExpanded = false;
    double m_islandExpandedHeight = maxIslandExpandedHeight;
    IslandProgressStyle m_islandProgressStyle;
    std::optional<QString> m_pendingUpdateVersion;
};

} // namespace quillmark
