#pragma once

#include <functional>

namespace quillmark {

/** Seconds since the user last touched keyboard or pointer, anywhere in the session. */
class InputIdleSource
{
public:
    virtual ~InputIdleSource() = default;

    /** False when the display offers no idle time (no X display, no MIT-SCREEN-SAVER). */
    [[nodiscard]] virtual bool isAvailable() const = 0;

    /** Seconds (with fractions) since the last input event of any kind. An unavailable source
        answers 0, so it never makes the user look idle. */
    [[nodiscard]] virtual double idleSeconds() = 0;

    /** Called as soon as a source that is told of idleness (rather than asked) learns that it began
        or ended, so the reader need not wait for its next poll. Sources that are only asked never
        call it. */
    std::function<void()> onChange;
};

} // namespace quillmark
