#include "tests/Screens/LayoutAllowList.h"

#include "tests/Screens/AllowanceMatch.h"

#include <algorithm>
#include <iterator>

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

bool isAllowed(const char *screen, const LayoutFault &fault)
{
    const QString text = fault.text();
    return std::any_of(std::begin(allowances), std::end(allowances), [&](const LayoutAllowance &allowance) {
        return allowanceMatches(allowance.screen, allowance.fault, screen, text);
    });
}

} // namespace quillmark::screens
