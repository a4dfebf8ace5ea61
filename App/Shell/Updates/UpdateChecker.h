#pragma once

#include "App/Platform/HttpsTransport.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include <functional>
#include <optional>

class QSettings;

namespace quillmark {

class AppModel;

/**
 * Tells the user about newer versions; installing them is the package manager's job, so nothing is
 * ever downloaded or run. Reads a small JSON feed, {"version": "1.2", "page": "https://..."}, at
 * start() and every 24 hours; a version newer than ours becomes the model's pending update and goes
 * to onUpdateFound. A check the user asks for opens the feed's page when a newer version exists
 * (which counts as attending to it), else writes into the model that nothing is newer or why the
 * check failed. A bad feed shows nothing and logs one "[Quillmark] " line. Main thread.
 */
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 feedLimitBytes = 64 * 1024;
    static constexpr int checkIntervalMs = 24 * 60 * 60 * 1000;

    using PageOpener = std::function<bool(const QUrl &)>;

    /** The feed in "updateFeedURL", or the build's default while nothing is stored there; none when
        that is empty or not an https address (we ask no host we do not run). */
    [[nodiscard]] static std::optional<QUrl> feedUrl(const QSettings &settings);

    /** model is held weakly. feedUrl none: checks do nothing, and a requested one says so.
        currentVersion: this build's version ("0.1"). openPage: the desktop's browser by default. */
    UpdateChecker(AppModel &model, HttpsTransport &transport, std::optional<QUrl> feedUrl,
                  QVersionNumber currentVersion, PageOpener openPage = defaultPageOpener(), QObject *parent = nullptr);

    /** Checks now and then every 24 hours. */
    void start();

    /** The user asked: see the class comment. */
    void checkNow();

    /** Called with the version found by a scheduled check, and with none once the user attended to
        it. Set by the composition root (the island's update banner follows it). */
    std::function<void(const std::optional<QString> &version)> onUpdateFound;

private:
    struct Feed {
        QVersionNumber version;
        QString versionText;
        QUrl page;
    };

    static PageOpener defaultPageOpener();
    static std::optional<Feed> parseFeed(const QByteArray &body, QString &why);

    void check(bool requested);
    void handle(const HttpsResult &result, bool requested);
    void report(const QString &message);
    void setPending(const std::optional<QString> &version);

    QPointer<AppModel> m_model;
    HttpsTransport &m_transport;
    std::optional<QUrl> m_feedUrl;
    QVersionNumber m_currentVersion;
    PageOpener m_openPage;
    QTimer m_timer;
};

} // namespace quillmark
