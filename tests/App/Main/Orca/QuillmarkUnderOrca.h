#pragma once

#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "tests/App/Main/X11/QuillmarkProgram.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/OrcaScreenReader.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace quillmark::testsupport {

/**
 * The real quillmark program as a blind user runs it: the desktop of QuillmarkProgram with its
 * accessibility bus on (at-spi-bus-launcher on the private session bus) and Orca listening.
 * The program is driven by keys alone; what Orca says is the judge, in words both Orca 43 and 48
 * use (see saidAsButton).
 */
class QuillmarkUnderOrca : public QuillmarkProgram
{
protected:
    void SetUp() override
    {
        QuillmarkProgram::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                     {QStringLiteral("--launch-immediately")}, desktopEnvironment()))
            << m_launcher.errorString().toStdString();
        ASSERT_TRUE(m_desktop.sessionBus.waitForService(QStringLiteral("org.a11y.Bus")));
        m_accessibility = std::make_unique<AccessibilityBus>(m_desktop.sessionBus.connection(QStringLiteral("switch")));
        ASSERT_TRUE(m_accessibility->enable());
        ASSERT_TRUE(m_orca.start(desktopEnvironment())) << m_orca.errorString().toStdString();
    }

    /** What Orca says of a button named `name`, from the start: the name, then the role, which
        Orca 43 calls "push button" and Orca 48 "button" (the role's name in AT-SPI 2.56). */
    static QRegularExpression saidAsButton(const QString &name)
    {
        return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(name) + QStringLiteral(R"(\.? (push )?button\b)"));
    }

    /** Any button in what Orca says, in the words of either Orca; not a radio or toggle button. */
    static QRegularExpression saidAnyButton()
    {
        return QRegularExpression(QStringLiteral(R"((?<!radio )(?<!toggle )\b(push )?button\b)"));
    }

    /** The desktop as every program on it sees it: its display and buses. */
    [[nodiscard]] QProcessEnvironment desktopEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // DISPLAY of the test display
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_desktop.systemBus.address());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_desktop.sessionBus.address());
        // the launcher keeps its switch in GSettings: in memory here, never in the user's dconf
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        environment.remove(QStringLiteral("NO_AT_BRIDGE"));
        return environment;
    }

    /** Starts quillmark on the readable desktop; a second start opens the island from the keyboard,
        as the user's shortcut for `quillmark` does. */
    QProcess &launchHeard()
    {
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("HOME"), m_home.path());
        extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        extra.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        return launch({}, extra);
    }

    bool press(const QString &key) { return m_desktop.display.xdotool({QStringLiteral("key"), key}).has_value(); }

    /** Presses `key` until what Orca says for one press matches `pattern`, at most `limit` times;
        that, or empty. Orca speaks one control in a few utterances (its name, then its state and
        role in the system voice): they are matched as one text, joined by spaces. Each press waits
        for Orca to be quiet, lest its late speech of the step before pass for the key's. */
    QString pressUntilSaid(const QString &key, const QRegularExpression &pattern, int limit = 20)
    {
        for (int pressed = 0; pressed < limit; ++pressed) {
            m_orca.waitUntilQuiet();
            const qsizetype heard = m_orca.mark();
            if (!press(key))
                return {};
            const QString said = waitForBurst(heard, &pattern);
            if (pattern.match(said).hasMatch())
                return said;
        }
        return {};
    }

    /** What Orca says after `heard`, joined by spaces: once it says anything, until that matches
        `pattern` (when given) or Orca is quiet (a loaded machine spaces the utterances out). A
        step that opens a window waits so, lest its late speech be taken for the next key's. */
    QString waitForBurst(qsizetype heard, const QRegularExpression *pattern = nullptr)
    {
        std::ignore = QTest::qWaitFor([&] { return m_orca.mark() > heard; }, waitMs);
        m_orca.waitUntilQuiet([&] { return pattern && pattern->match(m_orca.spokenSince(heard).join(u' ')).hasMatch(); },
                              1000, waitMs);
        return m_orca.spokenSince(heard).join(u' ');
    }

    /** Whether Orca says, after `mark`, that a control is now selected, as it says of a radio
        button chosen by Space. */
    bool waitToSaySelected(qsizetype mark)
    {
        return m_orca.waitUntil([&] {
            const QStringList said = m_orca.spokenSince(mark);
            return std::any_of(said.begin(), said.end(), [](const QString &text) {
                return text.contains(QStringLiteral("selected")) && !text.contains(QStringLiteral("not selected"));
            });
        }, waitMs);
    }

    /** Quillmark started beside an editor that keeps the keyboard, then started again as the
        user's shortcut does: the island opens with the keyboard on Pip, as heard. */
    ::testing::AssertionResult openIslandBesideEditor()
    {
        const QString editor = openHeardEditor();
        if (editor.isEmpty())
            return ::testing::AssertionFailure() << "the editor did not open";
        launchHeard();
        // the island's window comes up beside the editor, which the user is in
        if (windowsTitled(QStringLiteral("Quillmark")).isEmpty() || !m_desktop.display.activate(editor)
            || !QTest::qWaitFor([&] { return activeWindow() == editor; }, waitMs))
            return ::testing::AssertionFailure() << "the editor lost the keyboard to " << activeWindow().toStdString();
        const qsizetype heard = m_orca.mark();
        launchHeard();
        if (!m_orca.waitToSay(QStringLiteral("Open or close session planner"), heard))
            return ::testing::AssertionFailure() << "the island was not heard; heard:\n  " << heardSince(heard);
        return ::testing::AssertionSuccess();
    }

    /** Another Qt program's window titled `title` (heard by Orca as "<title> frame"), active, with
        the keyboard in its text field "Draft"; its id as xdotool gives it, empty when it did not
        open. Orca 48 says nothing of a window without a focused control that a window manager's
        key (Alt+F4 on the window above) made active: an editor has one. */
    QString openHeardEditor(const QString &title = QStringLiteral("Editor"))
    {
        if (!m_editor.start(QStringLiteral(QUILLMARK_TEST_QUICK_WINDOW), {title, QStringLiteral("Draft")}, desktopEnvironment(),
                            ChildProcess::Output::forward))
            return {};
        const QStringList ids = windowsTitled(title);
        if (ids.isEmpty() || !m_desktop.display.activate(ids.constFirst()))
            return {};
        return ids.constFirst();
    }

    /** The id of the active window as xdotool gives it; empty when none is. */
    [[nodiscard]] QString activeWindow() const
    {
        return m_desktop.display.xdotool({QStringLiteral("getactivewindow")}).value_or(QString()).trimmed();
    }

    /** What Orca said since `mark`, one utterance a line, for a failure message. */
    [[nodiscard]] std::string heardSince(qsizetype mark) const
    {
        return m_orca.spokenSince(mark).join(QStringLiteral("\n  ")).toStdString();
    }

    ChildProcess m_launcher;
    ChildProcess m_editor;
    std::unique_ptr<AccessibilityBus> m_accessibility;
    OrcaScreenReader m_orca;
};

} // namespace quillmark::testsupport
