#include "App/Shared/Text/CountText.h"

#include <QCoreApplication>

namespace quillmark {

QString countText(const char *context, const char *singular, const char *plural, qint64 count)
{
    const int n = int(count);
    const QString translated = QCoreApplication::translate(context, plural, nullptr, n);
    // translate() hands the source text back, its %n filled in, when no translation has it
    const QString number = QString::number(n);
    if (n == 1 && translated == QString::fromUtf8(plural).replace(QStringLiteral("%n"), number))
        return QString::fromUtf8(singular).replace(QStringLiteral("%n"), number);
    return translated;
}

} // namespace quillmark
