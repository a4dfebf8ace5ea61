#include "App/Shared/Windows/QmlEngineSetup.h"

#include "App/Shared/Accessibility/Accessibility.h"
#include "App/Shared/Accessibility/ControlActions.h"
#include "App/Shared/Accessibility/ButtonStates.h"
#include "App/Shared/Keyboard/KeyboardHabits.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QTimer>

#include <atomic>

namespace quillmark {

Q_LOGGING_CATEGORY(lcWindows, "quillmark.shared.windows")

namespace {

std::atomic<int> refusedCount{0};

/** A reply that has already failed: nothing is opened, looked up or sent. */
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setOperation(operation);
        setRequest(request);
        setUrl(request.url());
        setOpenMode(QIODevice::ReadOnly);
        setError(QNetworkReply::ContentAccessDenied, QStringLiteral("Quillmark's views make no network request"));
        setFinished(true);
        // Listeners connect after the reply is returned: tell them on the next turn of the loop.
        QTimer::singleShot(0, this, [this] {
            Q_EMIT errorOccurred(QNetworkReply::ContentAccessDenied);
            Q_EMIT finished();
        });
    }

    void abort() override {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

class RefusingNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *) override
    {
        refusedCount.fetch_add(1, std::memory_order_relaxed);
        qCWarning(lcWindows) << "refused a request from a view to" << request.url().toDisplayString();
        return new RefusedReply(operation, request, this);
    }
};

// The engine asks from its loader and image threads too; each manager lives in the thread it was
// made for.
class RefusingNetworkAccessFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override { return new RefusingNetworkAccessManager(parent); }
};

} // namespace

void prepareQmlEngine(QQmlEngine &engine)
{
    // One factory for every engine, never destroyed: an engine may outlive any owner we could give it.
    static auto *const factory = new RefusingNetworkAccessFactory;
    engine.setNetworkAccessManagerFactory(factory);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    KeyboardHabits::install();
    Accessibility::watchScreenReaders();
    ButtonStates::install();
    ControlActions::install();
}

int refusedQmlNetworkRequests()
{
    return refusedCount.load(std::memory_order_relaxed);
}

} // namespace quillmark
