#pragma once

// Opens every window of the running application once and closes it again, as a user does: the
// program started a second time (its single instance opens the island), buttons found by their
// spoken name on the accessibility bus, given the keyboard and pressed with Space, and each window
// closed with the window manager's close key (openbox: Alt+F4). Needs Qt's accessibility bridge on
// in the application and the accessibility bus on the session bus this process uses.

#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "App/Platform/AtSpi/AtSpiCalls.h"
#include "App/Platform/AtSpi/DirectBusConnection.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestDisplay.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace quillmark::bench {

/** Runs the event loop for ms. */
inline void pass(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class WindowTour
{
public:
    WindowTour(const quillmark::testsupport::TestDisplay &display, QString program, qint64 pid)
        : m_display(display)
        , m_program(std::move(program))
        , m_pid(pid)
    {
    }

    /** Opens the compact dashboard from the island, a session report, goals and the insights
        dashboard from there, then settings from the island, and closes all of them; what could
        not be pressed is named in the error. */
    bool run()
    {
        // Each a name (or description) the screen reader speaks; a trailing "…" matches its start.
        // Each in the window of that title.
        const QString island = QStringLiteral("Quillmark");
        const QString compact = QStringLiteral("Insights at a glance");
        const struct { QString window; const char *name; } steps[] = {
            {island, "Insights"}, // the compact dashboard
            {compact, "Open session details"},
            {compact, "Your goals…"}, // unfolds the goals
            {compact, "Manage all goals"},
            {compact, "Full dashboard"},
            {island, "Settings"},
        };
        QStringList missed;
        for (const auto &step : steps) {
            if (step.window == island && !openIsland()) {
                missed.append(QStringLiteral("the island"));
                continue;
            }
            if (!press(step.window, QString::fromUtf8(step.name)))
                missed.append(QString::fromUtf8(step.name));
            pass(1500); // the window draws its first frames
        }
        closeWindows();
        m_error = missed.isEmpty() ? QString() : QStringLiteral("not pressed: ") + missed.join(QStringLiteral(", "));
        return missed.isEmpty();
    }

    [[nodiscard]] QString errorString() const { return m_error; }
    /** The titles of the windows closed at the end. */
    [[nodiscard]] QStringList closed() const { return m_closed; }

    /** A second launch: the running instance opens its island with the keyboard. */
    bool openIsland()
    {
        return quillmark::testsupport::runProgram(m_program, {}, 20000).has_value();
    }

    /** Waits up to 20 s for an object named (or described) `text` in the window titled `window`,
        brings that window to the front and gives it the keyboard through the accessibility bus (a
        scrolled view brings it into sight), as a keyboard user does before pressing Space. */
    bool focus(const QString &window, const QString &text)
    {
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (const std::optional<Found> found = find(window, text)) {
                if (found->window != QLatin1String("Quillmark")) // the island takes no activation
                    m_display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                       QLatin1Char('^') + QRegularExpression::escape(found->window) + QLatin1Char('$'),
                                       QStringLiteral("windowactivate"), QStringLiteral("--sync")});
                const std::unique_ptr<quillmark::DirectBusConnection> bus = m_bus.openDirectConnection();
                if (bus
                    && quillmark::AtSpiCalls(*bus, 2000, 5000)
                           .call(found->object, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"))
                           .value_or(false)
                           .toBool()) {
                    pass(300);
                    return true;
                }
            }
            pass(300);
        }
        return false;
    }

    /** focus, then Space. */
    bool press(const QString &window, const QString &text)
    {
        if (!focus(window, text))
            return false;
        m_display.xdotool({QStringLiteral("key"), QStringLiteral("space")});
        return true;
    }

    /** Every window of the application the window manager frames (the island bypasses it). */
    void closeWindows()
    {
        const QStringList ids = m_display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                   QStringLiteral("--pid"), QString::number(m_pid)})
                                    .value_or(QString())
                                    .split(u'\n', Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            const QString title = m_display.xdotool({QStringLiteral("getwindowname"), id}).value_or(QString()).trimmed();
            if (title == QLatin1String("Quillmark"))
                continue;
            m_closed.append(title);
            m_display.activate(id);
            m_display.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
            pass(500);
        }
    }

private:
    /** An object found on the accessibility bus, with the title of the window it is in. */
    struct Found
    {
        quillmark::AtSpiObject object;
        QString window;
    };

    std::optional<Found> find(const QString &windowTitle, const QString &text)
    {
        const std::unique_ptr<quillmark::DirectBusConnection> bus = m_bus.openDirectConnection();
        if (!bus)
            return std::nullopt;
        const bool prefix = text.endsWith(QChar(0x2026));
        const QString wanted = prefix ? text.chopped(1) : text;
        const auto matches = [&](const QString &name) { return prefix ? name.startsWith(wanted) : name == wanted; };
        quillmark::AtSpiCalls calls(*bus, 2000, 20000);
        const quillmark::AtSpiObject registry{QStringLiteral("org.a11y.atspi.Registry"),
                                              QStringLiteral("/org/a11y/atspi/accessible/root")};
        std::deque<Found> queue;
        for (const quillmark::AtSpiObject &app : calls.children(registry).value_or(QList<quillmark::AtSpiObject>{})) {
            if (calls.pid(app.service) != m_pid)
                continue;
            for (const quillmark::AtSpiObject &window : calls.children(app).value_or(QList<quillmark::AtSpiObject>{})) {
                if (property(calls, window, QStringLiteral("Name")) == windowTitle)
                    queue.push_back({window, windowTitle});
            }
        }
        constexpr uint focusable = 1u << 11;
        for (int visited = 0; !queue.empty() && visited < 20000 && !calls.failed(); ++visited) {
            const Found next = queue.front();
            queue.pop_front();
            if ((matches(property(calls, next.object, QStringLiteral("Name")))
                 || matches(property(calls, next.object, QStringLiteral("Description"))))
                && (calls.states(next.object).value_or(0) & focusable))
                return next;
            for (const quillmark::AtSpiObject &child : calls.children(next.object).value_or(QList<quillmark::AtSpiObject>{}))
                queue.push_back({child, next.window});
        }
        return std::nullopt;
    }

    static QString property(quillmark::AtSpiCalls &calls, const quillmark::AtSpiObject &object, const QString &name)
    {
        const std::optional<QVariant> value =
            calls.call(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                       {QStringLiteral("org.a11y.atspi.Accessible"), name});
        return value ? value->value<QDBusVariant>().variant().toString() : QString();
    }

    const quillmark::testsupport::TestDisplay &m_display;
    quillmark::AccessibilityBus m_bus;
    QString m_program;
    qint64 m_pid;
    QString m_error;
    QStringList m_closed;
};

} // namespace quillmark::bench
