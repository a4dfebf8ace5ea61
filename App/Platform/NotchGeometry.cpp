#include "App/Platform/NotchGeometry.h"

#include <QScreen>

namespace quillmark::NotchGeometry {

Metrics metrics(const ScreenReading &reading)
{
    Metrics result;
    result.screenFrame = reading.frame;
    result.availableArea = reading.availableGeometry.isEmpty() ? reading.frame : reading.availableGeometry;
    if (reading.topInset > 0) {
        result.notchHeight = reading.topInset;
        const double width = reading.frame.width() - reading.auxiliaryTopLeftWidth.value_or(0)
            - reading.auxiliaryTopRightWidth.value_or(0);
        if (width > 0)
            result.notchWidth = width;
        return result;
    }
    // The strip above the available area is the top panel; a hidden panel leaves none.
    const double panel = reading.availableGeometry.top() - reading.frame.top();
    result.notchHeight = panel > reading.statusBarThickness ? panel : reading.statusBarThickness;
    return result;
}

ScreenReading readScreen(const QScreen &screen)
{
    ScreenReading reading;
    reading.frame = screen.geometry();
    reading.availableGeometry = screen.availableGeometry();
    return reading;
}

} // namespace quillmark::NotchGeometry
