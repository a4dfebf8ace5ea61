#include "tests/App/Support/OrcaScreenReader.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace quillmark::testsupport {

namespace {

// Speech on with no speech server (nothing to spawn, nothing audible), so Orca only logs what it
// would say; no key echo and no braille, so the log holds what the program made it say.
constexpr char settings[] = R"({
 "general": {"enableSpeech": true, "speechServerFactory": "", "enableKeyEcho": false,
             "enableBraille": false, "enableSound": false, "enableTutorialMessages": false},
 "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"]}}
})";

// How long a wait goes on past its time while Orca is still busy.
constexpr int busyWaitMs = 60000;
// How long Orca's log stays still once it has handled an event, before it counts as done.
constexpr int handledMs = 250;

QString logPath(const QTemporaryDir &home)
{
    return home.filePath(QStringLiteral("orca-debug.log"));
}

} // namespace

bool OrcaScreenReader::start(const QProcessEnvironment &desktop)
{
    if (!m_home.isValid()) {
        m_error = QStringLiteral("no temporary folder for Orca");
        return false;
    }
    const QString data = m_home.filePath(QStringLiteral("data"));
    const QString runtime = m_home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(data + QStringLiteral("/orca"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile conf(data + QStringLiteral("/orca/user-settings.conf"));
    if (!conf.open(QIODevice::WriteOnly) || conf.write(settings) < 0) {
        m_error = QStringLiteral("cannot write Orca's settings");
        return false;
    }
    conf.close();

    QProcessEnvironment environment = desktop;
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // Orca turns the desktop's accessibility switch on in GSettings: in memory, never the user's dconf
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment.remove(QStringLiteral("NO_AT_BRIDGE"));
    if (!m_orca.start(QStringLiteral(QUILLMARK_ORCA_LAUNCHER), {logPath(m_home)}, environment, ChildProcess::Output::forward)) {
        m_error = QStringLiteral("Orca did not start: ") + m_orca.errorString();
        return false;
    }
    if (!waitToSay(QStringLiteral("Screen reader on"), 0, 60000)) {
        m_error = QStringLiteral("Orca did not announce itself");
        return false;
    }
    return true;
}

QStringList OrcaScreenReader::spoken() const
{
    QFile log(logPath(m_home));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // "HH:MM:SS.micro - SPEECH OUTPUT: 'text'{acss}", the text possibly spanning lines and holding
    // quotes; a voice other than the default one is named before the acss ("' voice=uppercase{")
    static const QRegularExpression utterance(QStringLiteral(R"(SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{)"),
                                              QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    const QString text = QString::fromUtf8(log.readAll());
    for (QRegularExpressionMatchIterator it = utterance.globalMatch(text); it.hasNext();)
        texts += it.next().captured(1);
    return texts;
}

bool OrcaScreenReader::waitUntil(const std::function<bool()> &said, int timeoutMs) const
{
    if (QTest::qWaitFor(said, timeoutMs))
        return true;
    // On a loaded machine Orca runs seconds behind the program: it may still be working through
    // the events that lead to what is awaited. Waited on until it falls quiet.
    bool held = false;
    std::ignore = waitUntilQuiet([&] { return held = said(); }, 1000, busyWaitMs);
    return held || said();
}

bool OrcaScreenReader::waitToSay(const QString &text, qsizetype mark, int timeoutMs) const
{
    return waitUntil([&] { return !saidWith(text, mark).isEmpty(); }, timeoutMs);
}

bool OrcaScreenReader::waitToSay(const QRegularExpression &pattern, qsizetype mark, int timeoutMs) const
{
    return waitUntil([&] {
        const QStringList said = spokenSince(mark);
        return std::any_of(said.begin(), said.end(), [&](const QString &text) { return pattern.match(text).hasMatch(); });
    }, timeoutMs);
}

bool OrcaScreenReader::waitUntilQuiet(const std::function<bool()> &enough, int quietMs, int timeoutMs) const
{
    qsizetype spoken = -1;
    QElapsedTimer silent;
    QFileInfo log(logPath(m_home));
    return QTest::qWaitFor([&] {
        if (enough && enough())
            return true;
        if (const qsizetype now = mark(); now != spoken) {
            spoken = now;
            silent.start();
        }
        // The log never falls still for long: a clock on screen ticks every second or faster,
        // and Orca logs each of its events. Its queue is the sign: Orca logs each event it puts
        // in ("Queueing") and takes out ("Dequeued"), and Orca 43 drops many unread in a flood.
        if (silent.elapsed() < quietMs || pendingEvents() > 0)
            return false;
        // the last event taken out handled (Orca logs as it goes)
        log.refresh();
        return log.lastModified().msecsTo(QDateTime::currentDateTime()) >= handledMs;
    }, timeoutMs);
}

qsizetype OrcaScreenReader::pendingEvents() const
{
    QFile file(logPath(m_home));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray log = file.readAll();
    static const QRegularExpression pruned(QStringLiteral(R"(EVENT MANAGER: (\d+) events pruned)"));
    qsizetype dropped = 0;
    for (QRegularExpressionMatchIterator it = pruned.globalMatch(QString::fromUtf8(log)); it.hasNext();)
        dropped += it.next().captured(1).toLongLong();
    return log.count("EVENT MANAGER: Queueing ") - log.count("EVENT MANAGER: Dequeued ") - dropped;
}

QString OrcaScreenReader::saidWith(const QString &text, qsizetype mark) const
{
    for (const QString &said : spokenSince(mark)) {
        if (said.contains(text))
            return said;
    }
    return {};
}

} // namespace quillmark::testsupport
