#include "App/Shared/Keyboard/ScrollSteps.h"

#include <Qt>

#include <algorithm>

namespace quillmark::ScrollSteps {

namespace {

constexpr double lineHeightPx = 40;

double clamped(double contentY, double viewHeight, double contentHeight)
{
    return std::clamp(contentY, 0.0, std::max(0.0, contentHeight - viewHeight));
}

} // namespace

double contentYAfter(Key key, double contentY, double viewHeight, double contentHeight)
{
    const double page = std::max(lineHeightPx, viewHeight - lineHeightPx);
    switch (key) {
    case Key::lineUp:
        return clamped(contentY - lineHeightPx, viewHeight, contentHeight);
    case Key::lineDown:
        return clamped(contentY + lineHeightPx, viewHeight, contentHeight);
    case Key::pageUp:
        return clamped(contentY - page, viewHeight, contentHeight);
    case Key::pageDown:
        return clamped(contentY + page, viewHeight, contentHeight);
    case Key::home:
        return 0;
    case Key::end:
        return clamped(contentHeight, viewHeight, contentHeight);
    }
    return contentY;
}

std::optional<Key> keyOf(int qtKey, int modifiers)
{
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (qtKey) {
    case Qt::Key_Up:
        return Key::lineUp;
    case Qt::Key_Down:
        return Key::lineDown;
    case Qt::Key_PageUp:
        return Key::pageUp;
    case Qt::Key_PageDown:
        return Key::pageDown;
    case Qt::Key_Home:
        return Key::home;
    case Qt::Key_End:
        return Key::end;
    default:
        return std::nullopt;
    }
}

} // namespace quillmark::ScrollSteps
