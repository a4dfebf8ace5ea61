#pragma once

#include "tests/App/Support/ChildProcess.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace quillmark::testsupport {

/**
 * The desktop's real screen reader, Orca (43 on Debian 12, 48 on Debian 13), for one test: started on the accessibility bus of the
 * desktop that `environment` names (DISPLAY and a session bus with at-spi-bus-launcher on it),
 * with its own HOME, XDG folders and runtime folder, speech on without a synthesiser and key echo
 * off. What it says is read from its debug log, one entry per utterance, in order.
 *
 * It never stops or waits on another Orca: the one it starts does not look for others (see
 * OrcaLauncher.py), and the destructor stops exactly that process.
 *
 *     OrcaScreenReader orca;
 *     ASSERT_TRUE(orca.start(environment)) << orca.errorString().toStdString();
 *     const qsizetype heard = orca.mark();
 *     ... press a key ...
 *     EXPECT_TRUE(orca.waitToSay(u"Done push button", heard)) << orca.spokenSince(heard).join(u'|').toStdString();
 */
class OrcaScreenReader
{
public:
    /** Starts Orca and waits until it has announced itself; false (see errorString()) if not. */
    bool start(const QProcessEnvironment &environment);

    /** Everything spoken so far, oldest first. */
    [[nodiscard]] QStringList spoken() const;
    /** How many utterances were spoken so far: pass it to spokenSince() and waitToSay(). */
    [[nodiscard]] qsizetype mark() const { return spoken().size(); }
    [[nodiscard]] QStringList spokenSince(qsizetype mark) const { return spoken().mid(mark); }

    /** Waits until `said` holds (a test of what Orca said); whether it did. Past timeoutMs it
        waits on while Orca is still busy, up to a minute more: on a loaded machine Orca works
        through the events of an opened window seconds after the program sent them. */
    [[nodiscard]] bool waitUntil(const std::function<bool()> &said, int timeoutMs = 30000) const;
    /** Waits (as waitUntil) until an utterance after `mark` contains `text` (case-sensitive);
        whether one did. */
    [[nodiscard]] bool waitToSay(const QString &text, qsizetype mark, int timeoutMs = 30000) const;
    /** Waits (as waitUntil) until an utterance after `mark` matches `pattern`; whether one did. */
    [[nodiscard]] bool waitToSay(const QRegularExpression &pattern, qsizetype mark, int timeoutMs = 30000) const;
    /** Waits until Orca is quiet, or until `enough` (when given) holds: it has said nothing for
        quietMs and has handled every event it took in, so it will say nothing more of what came
        before. Its speech alone is a weak sign: on a loaded machine Orca works through a backlog
        of events, its utterances for one change seconds apart. Whether it fell quiet (or had
        enough) within timeoutMs. */
    bool waitUntilQuiet(const std::function<bool()> &enough = {}, int quietMs = 1000, int timeoutMs = 30000) const;
    /** The first utterance after `mark` that contains `text`; empty when none. */
    [[nodiscard]] QString saidWith(const QString &text, qsizetype mark) const;

    [[nodiscard]] QString errorString() const { return m_error; }

private:
    /** Events Orca took in and has not yet taken out of its queue, as its log tells. */
    [[nodiscard]] qsizetype pendingEvents() const;

    QTemporaryDir m_home;
    ChildProcess m_orca;
    QString m_error;
};

} // namespace quillmark::testsupport
