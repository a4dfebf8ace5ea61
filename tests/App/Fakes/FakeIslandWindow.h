#pragma once

#include "App/Platform/IslandWindow.h"

#include <QList>

namespace quillmark {

/** Test double: records what the island's window was asked to do; the test plays the desktop. */
class FakeIslandWindow : public IslandWindow
{
    Q_OBJECT

public:
    using IslandWindow::IslandWindow;

    std::optional<NotchGeometry::ScreenReading> reading = NotchGeometry::ScreenReading{
        .frame = {0, 0, 1280, 800}, .availableGeometry = {0, 0, 1280, 800}, .topInset = 0,
        .auxiliaryTopLeftWidth = std::nullopt, .auxiliaryTopRightWidth = std::nullopt};
    QList<QRect> frames;
    QList<QRectF> inputRects;
    QList<QPainterPath> outlines;
    int raises = 0;
    bool shown = false;
    bool hasFocus = false;
    int focusTakes = 0;
    int focusReturns = 0;
    bool watching = false;

    [[nodiscard]] std::optional<NotchGeometry::ScreenReading> screen() const override { return reading; }
    /** The metrics of the current reading. */
    [[nodiscard]] NotchGeometry::Metrics panelMetrics() const { return NotchGeometry::metrics(*reading); }
    void setFrame(const QRect &frame) override { frames.append(frame); }
    void setInputRect(const QRectF &rect) override { inputRects.append(rect); }
    void setOutline(const QPainterPath &outline) override { outlines.append(outline); }
    void show() override { shown = true; }
    [[nodiscard]] bool isShown() const override { return shown; }
    void raise() override
    {
        shown = true;
        ++raises;
    }
    void takeFocus() override
    {
        hasFocus = true;
        ++focusTakes;
    }
    void returnFocus() override
    {
        if (hasFocus)
            ++focusReturns;
        hasFocus = false;
    }
    void setWatchingPresses(bool on) override { watching = on; }

    void simulateEscape() { Q_EMIT escapePressed(); }
    void simulatePressOutside() { Q_EMIT pressedOutside(); }
    void simulateForeground() { Q_EMIT foregroundChanged(); }
    /** Replaces the screen (none: no screen) and says so. */
    void simulateScreen(std::optional<NotchGeometry::ScreenReading> next)
    {
        reading = next;
        Q_EMIT screenChanged();
    }
};

} // namespace quillmark
