#include "FocusKit/Rollups/Calendar.h"

#include <QLocale>

namespace focuskit {

Calendar Calendar::current()
{
    return {QTimeZone::systemTimeZone(), QLocale::system().firstDayOfWeek()};
}

} // namespace focuskit
