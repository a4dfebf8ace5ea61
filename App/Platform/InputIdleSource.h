#pragma once

namespace quillmark {

/** Seconds since the user last touched keyboard or pointer, anywhere in the session. */
class InputIdleSource
{
public:
    virtual ~InputIdleSource() = default;

    /** False when the display offers no idle time (no X display, no MIT-SCREEN-SAVER). */
    [[nodiscard]] virtual bool isAvailable() const = 0;

    /** Seconds (with fractions) since the last input event of any kind. An unavailable source
        answers 0, so it never makes the user look idle. Asks the display afresh on every call. */
    [[nodiscard]] virtual double idleSeconds() = 0;
};

} // namespace quillmark
