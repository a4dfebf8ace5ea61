#include "tests/App/Support/OrcaScreenReader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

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

bool OrcaScreenReader::waitToSay(const QString &text, qsizetype mark, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return !saidWith(text, mark).isEmpty(); }, timeoutMs);
}

bool OrcaScreenReader::waitToSay(const QRegularExpression &pattern, qsizetype mark, int timeoutMs) const
{
    return QTest::qWaitFor([&] {
        const QStringList said = spokenSince(mark);
        return std::any_of(said.begin(), said.end(), [&](const QString &text) { return pattern.match(text).hasMatch(); });
    }, timeoutMs);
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
