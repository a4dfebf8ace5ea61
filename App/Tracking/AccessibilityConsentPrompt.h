#pragma once

#include <QString>

#include <functional>

namespace quillmark {

/**
 * Quillmark's own question to the user: may it read this browser's active tab? Shown on the main
 * thread; the answer arrives later, on the main thread, exactly once.
 */
class AccessibilityConsentPrompt
{
public:
    struct Question {
        QString bundleId;
        QString browserName;
        /** Accessibility is off now and will be switched on with a yes: a browser started
            before that may need a restart before it can be read; the prompt says so. */
        bool accessibilityOff = false;
    };

    virtual ~AccessibilityConsentPrompt() = default;

    virtual void ask(const Question &question, std::function<void(bool granted)> answer) = 0;
};

} // namespace quillmark
