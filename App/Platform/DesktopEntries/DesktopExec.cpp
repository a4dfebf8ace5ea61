#include "App/Platform/DesktopEntries/DesktopExec.h"

#include <QProcess>

namespace quillmark::DesktopExec {

namespace {

// characters the format allows only inside a quoted argument
bool isReserved(QChar c)
{
    static const QString reserved = QStringLiteral("\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

struct Word {
    QString text;
    bool quoted = false;
};

std::optional<QList<Word>> split(const QString &exec)
{
    QList<Word> words;
    qsizetype i = 0;
    const qsizetype n = exec.size();
    while (i < n) {
        while (i < n && isBlank(exec[i]))
            ++i;
        if (i == n)
            break;
        Word word;
        if (exec[i] == u'"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = exec[i];
                if (c == u'"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == u'\\' && i + 1 < n) {
                    const QChar next = exec[i + 1];
                    if (next == u'"' || next == u'`' || next == u'$' || next == u'\\') {
                        word.text.append(next);
                        i += 2;
                        continue;
                    }
                }
                word.text.append(c);
                ++i;
            }
            if (!closed)
                return std::nullopt;
            // a quoted argument ends at its closing quote
            if (i < n && !isBlank(exec[i]))
                return std::nullopt;
        } else {
            while (i < n && !isBlank(exec[i])) {
                if (isReserved(exec[i]))
                    return std::nullopt;
                word.text.append(exec[i]);
                ++i;
            }
        }
        words.append(word);
    }
    return words;
}

} // namespace

std::optional<QStringList> arguments(const QString &exec, const QString &name, const QString &desktopFilePath)
{
    const std::optional<QList<Word>> words = split(exec);
    if (!words)
        return std::nullopt;
    QStringList result;
    for (const Word &word : *words) {
        if (word.quoted) {
            // field codes are not expanded inside quotes; only "%%" stands for "%"
            QString text = word.text;
            result.append(text.replace(QStringLiteral("%%"), QStringLiteral("%")));
            continue;
        }
        QString expanded;
        bool dropWord = false;
        for (qsizetype i = 0; i < word.text.size(); ++i) {
            const QChar c = word.text[i];
            if (c != u'%') {
                expanded.append(c);
                continue;
            }
            if (i + 1 == word.text.size())
                return std::nullopt;
            const QChar code = word.text[++i];
            switch (code.unicode()) {
            case '%':
                expanded.append(u'%');
                break;
            case 'f': case 'u': case 'd': case 'n': case 'v': case 'm':
                break;
            case 'F': case 'U': case 'D': case 'N':
            case 'i':
                // list codes and %i stand alone; without files (or an icon) the argument goes
                dropWord = word.text.size() == 2;
                break;
            case 'c':
                expanded.append(name);
                break;
            case 'k':
                expanded.append(desktopFilePath);
                break;
            default:
                return std::nullopt;
            }
        }
        if (dropWord || (expanded.isEmpty() && !word.text.isEmpty()))
            continue;
        result.append(expanded);
    }
    if (result.isEmpty() || result.constFirst().isEmpty())
        return std::nullopt;
    return result;
}

bool launch(const QString &exec, const QString &name, const QString &desktopFilePath)
{
    std::optional<QStringList> argv = arguments(exec, name, desktopFilePath);
    if (!argv)
        return false;
    const QString program = argv->takeFirst();
    return QProcess::startDetached(program, *argv);
}

} // namespace quillmark::DesktopExec
