#include "App/Platform/SandboxScope.h"

#include "FocusKit/Base/Ascii.h"

#include <algorithm>

namespace quillmark::SandboxScope {

namespace {

const QLatin1StringView scopeEnd(".scope");

namespace Ascii = focuskit::Ascii;

bool isLowerAlnum(QChar c)
{
    return Ascii::isDigit(c) || Ascii::isLower(c);
}

bool isAlnum(QChar c)
{
    return Ascii::isDigit(c) || Ascii::isLetter(c);
}

template<typename Predicate>
bool allOf(QStringView text, Predicate predicate)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), predicate);
}

// "<app>-<digits>"
std::optional<QString> flatpakAppId(QStringView name)
{
    const qsizetype dash = name.lastIndexOf(u'-');
    if (dash <= 0 || !allOf(name.sliced(dash + 1), Ascii::isDigit))
        return std::nullopt;
    return name.first(dash).toString();
}

// "<snap>.<app>" then "-" or "." and a lower-case UUID
std::optional<QString> snapAppId(QStringView name)
{
    constexpr qsizetype uuidLength = 36;
    if (name.size() < uuidLength + 1)
        return std::nullopt;
    const QStringView uuid = name.last(uuidLength);
    for (qsizetype at = 0; at < uuidLength; ++at) {
        const bool dashed = at == 8 || at == 13 || at == 18 || at == 23;
        if (dashed ? uuid[at] != u'-' : !(Ascii::isDigit(uuid[at]) || (uuid[at] >= u'a' && uuid[at] <= u'f')))
            return std::nullopt;
    }
    const QChar separator = name[name.size() - uuidLength - 1];
    if (separator != u'-' && separator != u'.')
        return std::nullopt;
    const QStringView snapAndApp = name.first(name.size() - uuidLength - 1);
    const qsizetype dot = snapAndApp.indexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    const QStringView snap = snapAndApp.first(dot);
    const QStringView app = snapAndApp.sliced(dot + 1);
    const auto isSnapChar = [](QChar c) { return isLowerAlnum(c) || c == u'-'; };
    const auto isAppChar = [](QChar c) { return isAlnum(c) || c == u'-'; };
    if (!allOf(snap, isSnapChar) || !allOf(app, isAppChar))
        return std::nullopt;
    return snap.toString().append(u'_').append(app);
}

} // namespace

std::optional<QString> appId(QStringView scope)
{
    if (!scope.endsWith(scopeEnd))
        return std::nullopt;
    const QStringView name = scope.chopped(scopeEnd.size());
    if (name.startsWith(QLatin1StringView("app-flatpak-")))
        return flatpakAppId(name.sliced(qsizetype(qstrlen("app-flatpak-"))));
    if (name.startsWith(QLatin1StringView("snap.")))
        return snapAppId(name.sliced(qsizetype(qstrlen("snap."))));
    return std::nullopt;
}

} // namespace quillmark::SandboxScope
