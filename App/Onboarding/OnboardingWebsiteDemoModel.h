#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * The browsers step's example: a work site and a video site take turns in front, every 2.8 s,
 * starting with the work site. Under reduce motion it stays on the work site. Stores nothing.
 * The browsers step makes one each time it shows, so the beat runs only then. Main thread only.
 */
class OnboardingWebsiteDemoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool drifting READ drifting NOTIFY driftingChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged FINAL)
    Q_PROPERTY(double islandWidth READ islandWidth NOTIFY driftingChanged FINAL)
    Q_PROPERTY(QString workDomain READ workDomain CONSTANT FINAL)
    Q_PROPERTY(QString driftDomain READ driftDomain CONSTANT FINAL)
    Q_PROPERTY(QString accessibleText READ accessibleText CONSTANT FINAL)

public:
    static constexpr int beatMilliseconds = 2800;

    explicit OnboardingWebsiteDemoModel(QObject *parent = nullptr);

    [[nodiscard]] bool drifting() const { return m_drifting; }
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    /** 208 while the video site is in front, 168 otherwise. */
    [[nodiscard]] double islandWidth() const { return m_drifting ? 208 : 168; }
    [[nodiscard]] static QString workDomain() { return QStringLiteral("figma.com"); }
    [[nodiscard]] static QString driftDomain() { return QStringLiteral("youtube.com"); }
    /** The one sentence the demo says to assistive technology. */
    [[nodiscard]] static QString accessibleText();
    [[nodiscard]] const QTimer &timer() const { return m_beat; }

    /** Swaps the site in front, unless motion is reduced. */
    Q_INVOKABLE void beat();

Q_SIGNALS:
    void driftingChanged();
    void reduceMotionChanged();

private:
    bool m_drifting = false;
    bool m_reduceMotion = false;
    QTimer m_beat;
};

} // namespace quillmark
