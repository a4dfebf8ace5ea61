#include "tests/Screens/LayoutAllowList.h"

#include <QStringList>

#include <cstring>
#include <string_view>

namespace quillmark::screens {

namespace {

// Every fault a registered screen may show, with the reason. A fault belongs here only when the
// window is right as it is, or, marked TODO(#28), while its fix is under way.
constexpr LayoutAllowance allowances[] = {
    {"session-report", "elided: PlainLabel \"Document Viewer\" in QQuickItem < SessionTimelineCard",
     "a timeline segment's label is cut to the segment's width"},
    {"picker-websites-long", "elided: PlainLabel#siteFeedback", "the screen shows a host longer than the picker on purpose"},
    {"picker-websites-long", "elided: PlainLabel \"aaaa", "the screen shows a host longer than the picker on purpose"},
    {"hostile-*", "elided: *<b>", "every hostile name is longer than its row on purpose: it is cut, never wrapped"},
};

} // namespace

namespace {

/** Whether the screen pattern names the screen: "*" every screen, "hostile-*" every hostile one;
    a hostile screen has the allowances of the screen it is opened like. */
bool names(const char *pattern, const char *screen)
{
    const std::string_view name(screen);
    const std::string_view wanted(pattern);
    if (wanted == "*" || wanted == name)
        return true;
    if (wanted.ends_with('*'))
        return name.starts_with(wanted.substr(0, wanted.size() - 1));
    return name.starts_with("hostile-") && name.substr(std::strlen("hostile-")) == wanted;
}

/** Whether the fault's text holds the pattern's parts, split at "*", in order. */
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

bool isAllowed(const char *screen, const LayoutFault &fault)
{
    const QString text = fault.text();
    for (const LayoutAllowance &allowance : allowances) {
        if (names(allowance.screen, screen) && holds(text, allowance.fault))
            return true;
    }
    return false;
}

} // namespace quillmark::screens
