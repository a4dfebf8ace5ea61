#include "tests/Screens/AllowanceMatch.h"

#include <QStringList>

#include <cstring>
#include <string_view>

namespace quillmark::screens {

namespace {

bool names(const char *pattern, const char *screen)
{
    const std::string_view name(screen);
    const std::string_view wanted(pattern);
    if (wanted == "*" || wanted == name)
        return true;
    if (wanted.ends_with('*') && name.starts_with(wanted.substr(0, wanted.size() - 1)))
        return true;
    return name.starts_with("hostile-") && names(pattern, screen + std::strlen("hostile-"));
}

bool holds(const QString &text, const char *pattern)
{
    qsizetype from = 0;
    for (const QString &part : QString::fromUtf8(pattern).split(u'*')) {
        from = text.indexOf(part, from);
        if (from < 0)
            return false;
        from += part.size();
    }
    return true;
}

} // namespace

bool allowanceMatches(const char *screenPattern, const char *faultPattern, const char *screen, const QString &faultText)
{
    return names(screenPattern, screen) && holds(faultText, faultPattern);
}

} // namespace quillmark::screens
